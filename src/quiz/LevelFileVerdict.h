#pragma once

#include "LevelFileEncoding.h"

#include <QString>

#include <cstdint>

// Whether the quiz can play from a level file, and why not. The quiz,
// mojinomori-check and the editor all take it from readLevelFile(), so that
// they refuse exactly the files the quiz refuses, in the same words.
struct LevelFileVerdict
{
    enum class Refusal {
        None,
        Missing,
        Folder,
        NotAFile, // a pipe or a device: opening one could wait for ever
        NoPermission,
        CannotOpen,
        ReadError,
        TooFewEntries, // fewer than LevelFileLimits::MinimumAvailable with a prompt
    };

    Refusal refusal = Refusal::None;
    QString systemError;         // the system's own words, for CannotOpen and ReadError
    std::int16_t entryCount = 0; // entries kept, at most LevelFileLimits::MaxEntries
    int available = 0;           // those of them with a prompt
    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis;

    [[nodiscard]] bool playable() const { return refusal == Refusal::None; }
    // Whether the file was opened and its entries read.
    [[nodiscard]] bool wasRead() const
    {
        return refusal == Refusal::None || refusal == Refusal::ReadError || refusal == Refusal::TooFewEntries;
    }
    // Why the file cannot be played, in the user's language; empty when it can.
    [[nodiscard]] QString reason() const;
};
