#include "game/core/settings/settings.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/stored_values.h"
#include "game/core/sound/sound_manger.h"

namespace umber {
namespace {

std::string key(const char* field) {
    return std::string(Settings::Name) + field;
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
    EventUpdate();
    if (SoundManger::instance) SoundManger::instance->SetMusicVolume();
}

void Settings::OnStart() {
    xSensitivity = prefs::getFloat(key("xSensitivity"), 1);
    ySensitivity = prefs::getFloat(key("ySensitivity"), 1);
    autoFire = stored::getBool(key("autoFire"), false);
    aimAssist = stored::getBool(key("aimAssist"), true);
    graphicsQuality = prefs::getInt(key("graphicsQuality"));
    music = stored::getBool(key("music"), true);
    sound = stored::getBool(key("sound"), true);
    Apply();
}

bool Settings::wereEverSaved() {
    return prefs::has(key("xSensitivity"));
}
void Settings::Apply() {
    audio::setListenerPaused(!sound);
}

}  // namespace umber
