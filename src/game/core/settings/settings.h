#pragma once

#include "engine/scene/callback.h"

namespace umber {

/// What the player chose on the settings screen.
struct Settings {
    static constexpr std::string_view Name = "Umber";  ///< Begins every stored key.

    /// The range of the look sensitivities, and the highest graphics choice, that the settings screen offers.
    static constexpr float kLeastSensitivity = 0.2f, kMostSensitivity = 3;
    static constexpr int kBestGraphics = 3;

    static inline float xSensitivity = 1;
    static inline float ySensitivity = 1;
    static inline bool autoFire = true;
    static inline bool aimAssist = false;
    static inline int graphicsQuality = 0;
    static inline bool music = true;
    static inline bool sound = true;

    /// Raised after every save.
    static inline Event<> EventUpdate;

    /// Saves, and tells those who listen.
    static void OnUpdate();
    /// Loads. A fresh install should keep the values above instead: ask wereEverSaved first. A value that the screen
    /// cannot give is brought into its range.
    static void OnStart();
    static bool wereEverSaved();
    /// Pauses all audio exactly when `sound` is off.
    static void Apply();
};

}  // namespace umber
