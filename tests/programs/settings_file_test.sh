# A settings file brings up the debug panel, and a probe that fails brings up the no-internet panel.
source tests/programs/checks.sh

echo '{"debugPanels": true, "storeUrl": "https://store.example", "probeUrl": "http://127.0.0.1:9/"}' >"$scratch/settings.json"
play --config "$scratch/settings.json" <<'END'
include tests/play/start/menu.play
until visible NoInternet
tap "TRY AGAIN"
wait 0.5
expect timeScale == 0.01
tap "PLAY OFFLINE"
expect timeScale == 1

tap btnAdTests
tap btnTestVideo
until text "Claim Your Reward"
tap btnTestSecondNetwork
until log "Interstitial ad full screen content closed."
tap btnTestPrompt
tap btnPositive
tap btnTestRateUs
tap Yes
expect log "Opened https://store.example/store/apps/details?id=org.umber.game"
tap btnTestRateUs
expect not visible RateUsPopUp
END
