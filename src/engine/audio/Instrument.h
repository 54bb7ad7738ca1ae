#pragma once

#include <vector>

namespace engine {

// The sequencer's band. Pitched voices play the given frequency; the drums are unpitched and
// ignore it.
enum class Instrument {
    Bass,
    Pad,
    Lead,
    Pluck,
    Bell,
    Kick,
    Snare,
    Clap,
    ClosedHat,
    OpenHat,
    Shaker,
};

// Held voices (bass, pad, lead) sound for as long as the note is written; struck ones (plucks,
// bells, drums) ring out in their own time.
bool isHeld(Instrument instrument);

// One note of an instrument, mono, peaking near 1. Held voices release at `gateSeconds`; struck
// ones ignore it.
std::vector<float> renderInstrument(Instrument instrument, float frequencyHz, float gateSeconds);

}  // namespace engine
