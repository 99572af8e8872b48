# Settings, the HUD layout and the wallet survive a restart.
source tests/programs/checks.sh

play <<'END'
include tests/play/start/menu.play
tap btnFreeCash
until text COLLECT
tap COLLECT
tap btnSettings
wait 0.4
tap music
drag graphicsQuality 200 0
tap btnCustomUI
drag DragFIRE -300 0
tap SAVE
tap btnSettingsBack
END

play <<'END'
until visible btnPlay
expect not visible ConsentForm
until not visible LoadingScreen
wait 0.4
expect text 600
tap btnSettings
wait 0.4
expect text "ULTRA HD"
tap btnCustomUI
tap SAVE
expect prefs.CustomPositionXFire < -600
tap btnCustomUI
tap DEFAULT
tap SAVE
expect not prefs.CustomPositionXFire < 0
tap btnSettingsBack
expect prefs.Umbermusic == 0
END
