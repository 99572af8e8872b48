/*
 * Moves the player's settings between static fields and the preference store. OnStart loads them
 * and applies the sound choice; OnUpdate writes every field and then tells the listeners. Both
 * must use the same keys.
 */
#include "game/core/settings/settings.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/stored_values.h"
#include "game/core/sound/sound_manger.h"

namespace umber {
namespace {

std::string key(const char* field) {
    return std::string(Settings::Name) + field;
}

float storedSensitivity(const char* field) {
    const float stored = prefs::getFloat(key(field), 1);
    // The test for a finite number comes first because clamp would let NaN through. A stored 5
    // becomes 3, a stored 0 becomes 0.2, and NaN or infinity becomes 1.
    return std::isfinite(stored) ? std::clamp(stored, Settings::kLeastSensitivity, Settings::kMostSensitivity) : 1;
}

}  // namespace

void Settings::OnUpdate() {
    prefs::setFloat(key("xSensitivity"), xSensitivity);
    prefs::setFloat(key("ySensitivity"), ySensitivity);
    stored::setBool(key("autoFire"), autoFire);
    stored::setBool(key("aimAssist"), aimAssist);
    prefs::setInt(key("graphicsQuality"), graphicsQuality);
    stored::setBool(key("music"), music);
    stored::setBool(key("sound"), sound);
    // Raised after the writes, so a listener that reads the store finds the new values.
    EventUpdate();
    if (SoundManger::instance) SoundManger::instance->SetMusicVolume();
}

void Settings::OnStart() {
    xSensitivity = storedSensitivity("xSensitivity");
    ySensitivity = storedSensitivity("ySensitivity");
    // This fallback and the next are the opposite of the fields' initial values, so loading from
    // an empty store would flip both settings.
    autoFire = stored::getBool(key("autoFire"), false);
    aimAssist = stored::getBool(key("aimAssist"), true);
    graphicsQuality = std::clamp(prefs::getInt(key("graphicsQuality")), 0, kBestGraphics);
    music = stored::getBool(key("music"), true);
    sound = stored::getBool(key("sound"), true);
    Apply();
}

bool Settings::wereEverSaved() {
    // One key stands for all, since OnUpdate writes it at every save.
    return prefs::has(key("xSensitivity"));
}
void Settings::Apply() {
    audio::setListenerPaused(!sound);
}

}  // namespace umber
