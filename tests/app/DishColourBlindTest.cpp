// Every pair of dishes one order bubble can show must stay apart for a player who sees no
// colour, or no green-red difference: each dish picture is drawn at the smallest slot of the
// bubble, turned to grey and to a deuteranopia simulation, and compared pixel by pixel. The
// sheets of every restaurant are written to the scratch folder ("dishes-RestaurantN.ppm":
// colour, grey and deuteranopia rows) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "backend/ScratchFiles.h"
#include "backend/SvgRasterizer.h"
#include "game/core/DataRoot.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "support/TestSprites.h"

namespace {

namespace fs = std::filesystem;

// The slot of a three-dish order, the smallest a dish is shown at.
constexpr int kWidth = 84;
constexpr int kHeight = 59;
// A pixel differs when its grey level, or a channel of its simulated colour, moves this much.
constexpr float kPixelStep = 0.1f;
// Two pictures are told apart when this share of their pixels differs: at the smallest slot
// about 75 pixels, a blob of 10 across, one berry or one sauce dot row.
constexpr float kMinShare = 0.015f;

struct Rgb {
    float r = 1, g = 1, b = 1;
};
using Picture = std::vector<Rgb>;  // kWidth x kHeight, rows top to bottom

float toLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float toSrgb(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// The dish on the bubble's white, as the player sees it.
Picture draw(const fs::path& svg) {
    std::string error;
    const auto rasterizer = backend::SvgRasterizer::open(svg, error);
    if (!rasterizer) {
        ADD_FAILURE() << svg << ": " << error;
        return Picture(kWidth * kHeight);
    }
    const backend::RgbaImage image = rasterizer->rasterize(kWidth, kHeight);
    Picture out(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const std::uint32_t p = image.pixels[static_cast<std::size_t>(i)];
        const float a = static_cast<float>(p >> 24) / 255.0f;
        const auto channel = [&](int shift) {
            return static_cast<float>((p >> shift) & 0xFF) / 255.0f * a + (1.0f - a);
        };
        out[static_cast<std::size_t>(i)] = {channel(16), channel(8), channel(0)};
    }
    return out;
}

Picture grey(const Picture& in) {
    Picture out(in.size());
    std::transform(in.begin(), in.end(), out.begin(), [](Rgb c) {
        const float y =
            toSrgb(0.2126f * toLinear(c.r) + 0.7152f * toLinear(c.g) + 0.0722f * toLinear(c.b));
        return Rgb{y, y, y};
    });
    return out;
}

// Machado, Oliveira and Fernandes (2009), deuteranopia at full severity, in linear light.
Picture deuteranopia(const Picture& in) {
    Picture out(in.size());
    std::transform(in.begin(), in.end(), out.begin(), [](Rgb c) {
        const float r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
        return Rgb{toSrgb(0.367322f * r + 0.860646f * g - 0.227968f * b),
                   toSrgb(0.280085f * r + 0.672501f * g + 0.047413f * b),
                   toSrgb(-0.011820f * r + 0.042940f * g + 0.968881f * b)};
    });
    return out;
}

float differingShare(const Picture& a, const Picture& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const float d = std::max(
            {std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        if (d > kPixelStep) ++differing;
    }
    return static_cast<float>(differing) / static_cast<float>(a.size());
}

struct Dish {
    std::string image;  // sprite path
    Picture colour, grey, deuteranopia;
};

// One row per view, the dishes side by side, as a PPM anyone's viewer opens.
void writeSheet(const fs::path& file, const std::vector<Dish>& dishes) {
    const int columns = static_cast<int>(dishes.size());
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << columns * kWidth << " " << 3 * kHeight << "\n255\n";
    for (const Picture Dish::*view : {&Dish::colour, &Dish::grey, &Dish::deuteranopia}) {
        for (int y = 0; y < kHeight; ++y) {
            for (const Dish& dish : dishes) {
                for (int x = 0; x < kWidth; ++x) {
                    const Rgb c = (dish.*view)[static_cast<std::size_t>(y * kWidth + x)];
                    for (float v : {c.r, c.g, c.b}) {
                        out.put(static_cast<char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
                    }
                }
            }
        }
    }
}

TEST(DishColourBlindTest, EveryPairOfARestaurantsDishesDiffersInGreyAndForDeuteranopia) {
    const auto recipes = game::loadRecipeCatalog(game::locateDataDirectory() / game::kRecipesFile);
    ASSERT_TRUE(recipes.ok());
    const fs::path assets = testing_support::gameAssetDirectory();
    const fs::path sheets = backend_test::freshScratch("DishColourBlind");
    for (const game::Restaurant& restaurant : recipes.data) {
        std::vector<Dish> dishes;
        for (const game::Dish& dish : restaurant.dish) {
            // A side order has a bubble of its own, alone.
            if (dish.foodType == game::Dish::FoodType::CookieType) continue;
            for (const game::Levels& step : dish.LevelsNumber) {
                for (const game::ItemStage& stage : step.FoodStages) {
                    Dish d{stage.stageImage, draw(assets / (stage.stageImage + ".svg")), {}, {}};
                    d.grey = grey(d.colour);
                    d.deuteranopia = deuteranopia(d.colour);
                    dishes.push_back(std::move(d));
                }
            }
        }
        writeSheet(sheets / ("dishes-" + restaurant.RestaurantName + ".ppm"), dishes);
        for (std::size_t i = 0; i < dishes.size(); ++i) {
            for (std::size_t j = i + 1; j < dishes.size(); ++j) {
                const Dish& a = dishes[i];
                const Dish& b = dishes[j];
                SCOPED_TRACE(a.image + " against " + b.image);
                EXPECT_GE(differingShare(a.grey, b.grey), kMinShare) << "in grey";
                EXPECT_GE(differingShare(a.deuteranopia, b.deuteranopia), kMinShare)
                    << "for deuteranopia";
            }
        }
    }
    std::cout << "dish sheets: " << sheets << "\n";
}

}  // namespace
