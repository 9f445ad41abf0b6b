// Checks that a block of bytes is a well-formed RIFF WAVE image before it is handed to the
// sound output: headers and chunk sizes inside the block, a usable format chunk and a data chunk.
#pragma once

#include <cstdint>
#include <span>

bool isWellFormedWave(std::span<const uint8_t> bytes);
