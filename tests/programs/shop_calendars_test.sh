# The login calendar, the daily rewards, the gift and the free spin across restarts and a clock moved on.
source tests/programs/checks.sh

play <<'END'
include tests/play/start/menu.play
tap btnDailyLogin
until visible DailyBonus
until visible Due 3
tap Day1
expect prefs.GameCash == 200
expect prefs.CurrentGiftCollected == 1
tap btnCloseCalendar
tap btnDailyRewards
until text "You can claim your reward!"
tap btnClaimDaily
until text "You got 50 CASH!"
tap btnDailyOk
expect prefs.GameCash == 250
until text "Come back in 23:"
tap btnCloseDaily
tap btnGift
until text "00:59:"
tap btnCloseTimed
tap btnSpinWheel
tap btnSpin
until visible SpinReward 15
tap btnRewardOk
END

# The same day: nothing new is offered, and a garbled date in the store stops nothing.
play <<'END'
until visible btnPlay
until not visible LoadingScreen
set prefs.DailyLoginTime "not a number"
tap btnDailyLogin
until visible DailyBonus
wait 1.5
tap Day2
expect prefs.GameCash == 250
tap btnCloseCalendar
tap btnDailyRewards
until text "Come back in"
expect not visible btnClaimDaily
tap btnCloseDaily
END

# A day and an hour later: the next day of each is due, and the gift is ready. The calendar, first opened well after
# the day was offered, still shows it due.
play <<'END'
clock +25
until visible btnPlay
until not visible LoadingScreen
wait 2
tap btnDailyLogin
until visible DailyBonus
until visible Due 3
tap Day2
expect prefs.GameCash == 350
expect prefs.CurrentGiftCollected == 2
tap btnCloseCalendar
tap btnDailyRewards
until text "You can claim your reward!"
tap btnClaimDaily
until text "You got 100 CASH!"
tap btnDailyOk
expect prefs.GameCash == 450
tap btnCloseDaily
tap btnGift
until text "Reward Ready!"
tap btnClaimGift
tap btnGift1
until visible btnTimedOk
tap btnTimedOk
expect prefs.GameCash == 600
END

# Two days missed: the daily list starts again at day 1, and a garbled stored date reads as none.
play <<'END'
clock +80
set prefs.LoginDayTime "yesterday-ish"
until visible btnPlay
until not visible LoadingScreen
tap btnDailyRewards
until text "You can claim your reward!"
tap btnClaimDaily
until text "You got 50 CASH!"
expect prefs.LastReward == 1
END
