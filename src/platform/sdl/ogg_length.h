#pragma once
// The length of an Ogg Vorbis file as its pages state it, read without decoding the sound.
#include <cstddef>
#include <cstdint>
#include <optional>

// Seconds of sound the bytes decode to; nothing when they are not an Ogg Vorbis stream that
// states its length.
std::optional<double> oggVorbisSeconds(const uint8_t* bytes, size_t size);
