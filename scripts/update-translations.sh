#!/usr/bin/env bash
# Brings the translation sources src/translations/firmware_<Name>.ts up to
# date with the text tables in src/classBase/TextLanguages/TextSources.cpp:
# new lookup texts are added as unfinished, texts no longer in the tables are
# dropped, existing translations stay. Creates a missing file for any of the
# 18 languages. Needs lupdate (Debian: qttools5-dev-tools).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)"
tables="$here/src/classBase/TextLanguages/TextSources.cpp"
dir="$here/src/translations"
mkdir -p "$dir"

# file name -> locale written into a new file
languages=(
  Spanish-NA:es_MX French-Canadian:fr_CA German:de_DE Spanish-EU:es_ES French-EU:fr_FR
  Italian:it_IT Danish:da_DK Norwegian:nb_NO Swedish:sv_SE Finnish:fi_FI Dutch:nl_NL
  Chinese:zh_CN Hungarian:hu_HU Russian:ru_RU Greek:el_GR Polish:pl_PL Portuguese:pt_PT
  Turkish:tr_TR
)

for entry in "${languages[@]}"; do
  name="${entry%%:*}"
  locale="${entry##*:}"
  ts="$dir/firmware_$name.ts"
  "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
    "$tables" -target-language "$locale" -ts "$ts"
done
echo "updated ${#languages[@]} files in $dir"
