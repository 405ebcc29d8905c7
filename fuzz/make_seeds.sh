#!/usr/bin/env bash
# Rewrites the seed corpus fuzz/corpus/<harness>/ from the sample content: binary seeds by
# lumeva-fuzz-seeds (built in build/fuzz by scripts/fuzz.sh), text seeds copied or cut here.
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=fuzz/corpus
seeds=build/fuzz/fuzz/lumeva-fuzz-seeds
[ -x "$seeds" ] || { echo "make_seeds.sh: build $seeds first (bash scripts/fuzz.sh --build-only)" >&2; exit 1; }
ASAN_OPTIONS=detect_leaks=0 "$seeds" content "$corpus"

put() {  # put HARNESS NAME TEXT
  mkdir -p "$corpus/$1"
  printf '%s' "$3" > "$corpus/$1/$2"
}
mkdir -p "$corpus/scene_template" "$corpus/cue_sheet" "$corpus/chart"
cp content/ui/dialogs/ShortMessageDialog.json content/ui/dialogs/SimpleDialog.json content/ui/templates/UIControllerCanvas.json \
  "$corpus/scene_template/"
cp content/sound/banks/BGM_MUSIC_0001.cue "$corpus/cue_sheet/"
# The first rows of a sample chart.
python3 - content/charts/chart_1_1.json "$corpus/chart/chart_1_1.json" <<'PY'
import json, sys
chart = json.load(open(sys.argv[1]))
for key, value in chart.items():
    if isinstance(value, list):
        chart[key] = value[:24]
json.dump(chart, open(sys.argv[2], "w"), separators=(",", ":"))
PY
# Rich text: the first byte chooses markup (even) or plain (odd).
put rich_text markup $'\x00<color=#ff000080>a<b>b</b></color><size=20>c<size=50%>d</size></size><size=+4>e</size>'
put rich_text links $'\x00<link="https://example.test/a">here</link> <sprite name="gem"> <sprite=3> <i>x</i>\n<u>y</u>'
put rich_text plain $'\x01plain <b>text</b> & more'
put build_map map '{"m_prefix":"","m_bundleList":[
 {"m_name":"ui/title","m_identifier":"ui_title","m_assets":["Assets/a.png","Assets/b.png"],"m_dependencies":["base","nope"],
  "m_hash":"abc","m_crc":4294967295,"m_fileSize":10,"m_labels":["ui"]},
 {"m_name":"base","m_identifier":"base","m_assets":[],"m_dependencies":["ui_title"],"m_hash":"h","m_crc":1,"m_fileSize":2,"m_labels":[]}],
 "m_assetDBList":[{"m_path":"Assets/a.png","m_guid":"g"}]}'
# Version lists: the first byte chooses CSV (even) or JSON (odd).
put version_list csv $'\x00environment,develop_version,asset_hash,date_time\r\nprod,1.0,0123456789ABCDEF0123456789ABCDEF,2026/01/02 03:04:05\r\n'
put version_list json $'\x01{"m_list":[{"environment":"prod","develop_version":"1.0","asset_hash":"0123456789abcdef0123456789abcdef","date_time":"2026/01/02 03:04:05"}]}'
put media_version table '{"m_list": [{"key": "sound/bgm_title", "path": "sound/bgm_title.acb", "hash": "5d41402abc4b2a76b9719d911017c592"}]}'
put manifest_config package $'{\n "download": {"root": ".", "environment": "prod"},\n "builtIn": {"root": ".", "environment": "prod"}\n}\n'
put manifest_config remote '{"download": {"root": "https://cdn.example.test/app", "remote": "https://cdn.example.test/remote", "environment": "prod"}, "builtIn": {"root": "package", "environment": "prod"}}'
put live_script touches '{"touches": [{"time": 1.5, "finger": 0, "phase": "down", "lane": 3}, {"time": 1.6, "finger": 0, "phase": "move", "lane": 3, "dx": 40, "dy": -120}, {"time": 1.7, "finger": 0, "phase": "up", "x": 960, "y": 900}], "pauses": [{"time": 5, "seconds": 2}]}'
mkdir -p "$corpus/fade_settings"
cp content/sound/BgmSoundFadeSceneSettings.json "$corpus/fade_settings/"
mkdir -p "$corpus/skeleton"
cp content/adventure/characters/00101/uniform/skeleton.json "$corpus/skeleton/"
put legacy_manifest manifest '{"m_manifestCollection": [{"m_identifier": "ui_title", "m_name": "ui/title", "m_hash": "0123456789abcdef0123456789abcdef", "m_crc": 7, "m_dependencies": ["base"]}, {"m_identifier": "base", "m_name": "base", "m_hash": "fedcba9876543210fedcba9876543210"}]}'
# Room messages: the first byte chooses a lobby filter (even) or a wire message or record (odd).
put room_message filter $'\x00( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )'
put room_message joined $'\x01{"ev":"joined_room","actor":2,"room":{"name":"ABC123","max":4,"master":1,"props":{"A":"Aoi","C0":2,"E":0},"lobby_keys":["C0","C1"],"players":[{"actor":1,"user_id":"100001","inactive":false,"props":{"F":1}}]}}'
put room_message result $'\x01{"UserId":100001,"Score":450,"CalcedScore":900,"Perfect":10,"Great":4,"Good":3,"Bad":2,"Miss":1,"MaxCombo":12,"IsFullCombo":false,"SkillLogList":[{"master_card_id":1001,"level":3,"notes_num_range":[5,9]}]}'
put web_address https 'https://game.example.test:8443/help?id=12&lang=ja#top'
put web_address tricky 'javascript:open("https://game.example.test")'
put web_address userinfo 'http://game.example.test@127.0.0.1:8080/x'
put web_address ipv6 'https://[::1]:443/'
put live_settings settings '{"m_AlertLife":300,"m_NoteDataPath":"charts/{0}.json","m_LoadingScenePlayDuration":1.5}'
# Adventure scripts: a sample story and rows that bend the format.
mkdir -p "$corpus/adventure_script"
cp content/adventure/Scenario/MainStory/00010001.csv "$corpus/adventure_script/00010001.csv"
put adventure_script odd $'|Wait|\n5||x|\nno bars\n"a|"b"|\r\r+8|11|"|\n'
# A member's binary score record (version 1, 52 bytes little-endian) and one cut short.
python3 - "$corpus/multi_score_record" <<'PY'
import os, struct, sys
os.makedirs(sys.argv[1], exist_ok=True)
record = struct.pack("<IQ10i", 1, 100001, 420, 905120, 300, 40, 5, 2, 1, 120, 250, 7)
open(os.path.join(sys.argv[1], "score.bin"), "wb").write(record)
open(os.path.join(sys.argv[1], "cut.bin"), "wb").write(record[:30])
PY
