#!/usr/bin/env bash
# scripts/same-session.sh BUILD_DIR OUT_DIR: plays the same seeded sessions with the built kwed
# (headless, --seed, an input script) and keeps what they leave: a screenshot at each stop of each
# session and the player's files at its end. Two builds that behave the same give byte-identical
# trees: `diff -r OUT_A OUT_B` is how a change that must not change behaviour is checked.
#
# Sessions, each starting from the files the one before left:
#   first  - a new player: the title, "Play Solo", go: the tutorial, left to play itself out
#   solo   - the title, "Play Solo", a role's price dialog and its No, the carousel turned by its
#            arrows and dragged, go, a run to its end, the revive offer given up, the task panel,
#            the result, back to the main menu
#   stage1..stage3 - the solo session's files with that stage owned and chosen: the title, "Play
#            Solo", go, the stage's run to the revive offer
#   stages - the title, "Play Solo", the carousel turned to a locked stage by its arrow, that
#            stage's price dialog and its No, a drag stopped half way and let go, go on a locked
#            stage (its notice), then a role's price dialog and its No
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$2"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# play NAME START_DIR "STOPS" <<< input: one run of kwed per stop (a frame count), each from a copy
# of START_DIR, screenshot at the stop; the last stop's files go to $work/NAME.
play() {
  local name="$1" start="$2" stops="$3" input="$work/$1.input"
  cat > "$input"
  local stop=""
  for stop in $stops; do
    rm -rf "$work/run"
    mkdir -p "$work/run"
    [ -d "$start" ] && cp -a "$start/." "$work/run/"
    "$build/kwed" --headless --assets "$build/assets" --data-dir "$work/run" --seed 777 \
      --input "$input" --frames "$stop" --screenshot "$out/$name-$(printf %05d "$stop").png" \
      > "$work/$name-$stop.log" 2>&1
  done
  rm -rf "$work/$name"
  cp -a "$work/run" "$work/$name"
  mkdir -p "$out/$name-files"
  cp -a "$work/$name/." "$out/$name-files/"
}

play first /nonexistent "60 300 430 520 600 700 900 1200 1600 2000" <<'IN'
420 down 400 240
421 up 400 240
500 down 500 90
501 up 500 90
560 down 722 74
561 up 722 74
IN

play solo "$work/first" "430 520 570 600 640 700 800 1000 1700 1760 1820 1900" <<'IN'
420 down 400 240
421 up 400 240
500 down 500 90
501 up 500 90
560 down 301 330
561 up 301 330
590 down 300 158
591 up 300 158
620 down 185 78
621 up 185 78
650 down 615 78
651 up 615 78
680 swipe 250 70 400 70 10
710 swipe 400 70 250 70 10
770 down 722 74
771 up 722 74
1700 down 292 57
1701 up 292 57
1760 down 674 46
1761 up 674 46
1820 down 505 105
1821 up 505 105
IN

# owned_stage FROM TO N: a copy of the player files FROM in TO, stage N owned and chosen (the save
# record's current stage at byte 96, its owned stages from byte 100).
owned_stage() {
  rm -rf "$2"
  cp -a "$1" "$2"
  printf "\\x$(printf %02x "$3")\\x00\\x00\\x00" | dd of="$2/app_save.dat" bs=1 seek=96 conv=notrunc status=none
  printf '\x01' | dd of="$2/app_save.dat" bs=1 seek=$((100 + $3)) conv=notrunc status=none
}

for n in 1 2 3; do
  owned_stage "$work/solo" "$work/stage$n-start" "$n"
  play "stage$n" "$work/stage$n-start" "600 700 900 1200 1500" <<'IN'
420 down 400 240
421 up 400 240
500 down 500 90
501 up 500 90
560 down 722 74
561 up 722 74
IN
done

play stages "$work/solo" "600 620 660 690 700 730 760 800 830 870" <<'IN'
420 down 400 240
421 up 400 240
500 down 500 90
501 up 500 90
560 down 615 78
561 up 615 78
600 down 400 78
601 up 400 78
640 down 300 158
641 up 300 158
680 swipe 250 70 330 70 20
720 swipe 330 70 250 70 4
750 down 722 74
751 up 722 74
810 down 501 330
811 up 501 330
850 down 300 158
851 up 300 158
IN
ls "$out" | wc -l | xargs echo "files written to $out:"
