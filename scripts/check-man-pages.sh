#!/usr/bin/env bash
# The manual pages render without warnings, and they and the bash completion of brondel-cli name every option
# and command the programs' --help texts list.
# Run by ctest:  check-man-pages.sh <brondel-cli> <brondel or ""> <folder of the built *.1.gz>
set -euo pipefail
cli=$1
editor=${2:-}
built=$3
src=$(cd "$(dirname "$0")/.." && pwd)
failures=0
fail() { echo "check-man-pages: $*" >&2; failures=$((failures + 1)); }

# The words of a --help text that look like options (--word, -x).
options_of() { grep -oE -- '(^|[ ,(|])--?[a-z][a-z-]*' <<<"$1" | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }
# brondel-cli's commands and their choices, as its --help lists them (the program builds those lists from its
# tables, so the page and the completion are checked against the program, not against a copy typed here).
commands_of() { grep -oE '^  brondel-cli [a-z]+' <<<"$1" | cut -d' ' -f4; }
# The command's first word when it is a choice ("report html|dhtml|..."), one per line.
choices_of() { grep -oE "^  brondel-cli $2 [a-z|]+( |$)" <<<"$1" | cut -d' ' -f5 | tr '|' '\n' | grep .; }
# An option's choices ("[--not-found remove|zero|skip]"), one per line.
option_choices_of() { grep -oE -- "\[$2 [a-z|]+\]" <<<"$1" | tr -d '[]' | cut -d' ' -f2 | tr '|' '\n'; }
# The usage lines that name choices, as "brondel-cli command a|b|c".
choice_usages_of() { grep -oE '^  brondel-cli [a-z]+ [a-z]+(\|[a-z]+)*( |$)' <<<"$1" | sed 's/^  //; s/ $//'; }

render() { # page file -> rendered text; warnings fail
  local out err
  err=$(mktemp)
  out=$(MANWIDTH=200 man --warnings -E UTF-8 -l "$1" 2>"$err") || fail "man -l $1 failed"
  [ -s "$err" ] && fail "man -l $1 warns: $(cat "$err")"
  rm -f "$err"
  printf '%s\n' "$out"
}

check_page() { # name help-text [words]
  local name=$1 help=$2; shift 2
  local page text gz_text
  page=$src/man/$name.1
  text=$(render "$page")
  gz_text=$(render "$built/$name.1.gz")
  [ "$text" = "$gz_text" ] || fail "$built/$name.1.gz is not man/$name.1"
  for option in $(options_of "$help") "$@"; do
    [[ $text == *"$option"* ]] || fail "$name(1) does not mention $option"
  done
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES "SEE ALSO"; do
    [[ $text == *$'\n'"$section"$'\n'* ]] || fail "$name(1) has no $section section"
  done
}

cli_help=$("$cli" --help)
cli_commands=$(commands_of "$cli_help")
cli_choices=$(for command in $cli_commands; do choices_of "$cli_help" "$command" || true; done)
[ "$(wc -w <<<"$cli_commands")" -ge 6 ] && [[ $cli_choices == *html* ]] || fail "cannot read the commands of --help"
check_page brondel-cli "$cli_help" $cli_commands $cli_choices \
  $(option_choices_of "$cli_help" --not-found) $(option_choices_of "$cli_help" --empty-structures) \
  infantry cavalry artillery
cli_synopsis=$(render "$src/man/brondel-cli.1")
cli_synopsis=${cli_synopsis#*SYNOPSIS}; cli_synopsis=${cli_synopsis%%DESCRIPTION*}
while read -r usage; do
  grep -qF -- "$usage " <<<"$cli_synopsis" || fail "brondel-cli(1)'s synopsis has no '$usage'"
done <<<"$(choice_usages_of "$cli_help")"
exit_text=$(render "$src/man/brondel-cli.1")
exit_text=${exit_text#*EXIT STATUS}; exit_text=${exit_text%%FILES*}
for status in 0 1 2 3; do
  grep -qE "^ +$status( |$)" <<<"$exit_text" || fail "brondel-cli(1) lists no exit status $status"
done
if [ -n "$editor" ]; then
  check_page brondel "$("$editor" --help)" XDG_DATA_HOME recent.inf /usr/share/brondel/
fi

# The completion offers, after the words typed so far, the words it should.
completion=$src/packaging/brondel-cli.bash-completion
complete_words() { # words typed... (the last one is being completed) -> offered words, sorted
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=(brondel-cli "$@"); COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
    _brondel_cli brondel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@"
}
expect_words() { # "expected words" typed words...
  local want=$1; shift
  local got
  got=$(complete_words "$@" | tr '\n' ' ')
  [ "$got" = "$want " ] || fail "completing '$*': got '$got', wanted '$want'"
}
sorted() { tr ' ' '\n' | grep . | sort | tr '\n' ' ' | sed 's/ $//'; }
expect_words "$(sorted <<<"$cli_commands")" ""
expect_words "--help --version" "--"
for command in $cli_commands; do
  choices=$(choices_of "$cli_help" "$command" | tr '\n' ' ') || continue
  expect_words "$(sorted <<<"$choices")" "$command" ""
done
expect_words "dhtml" report dh
for option in --not-found --empty-structures; do
  expect_words "$(option_choices_of "$cli_help" $option | tr '\n' ' ' | sorted)" getdata $option ""
done
expect_words "artillery cavalry infantry" check --unit-class ""
expect_words "--costs" report html --workspace w.txt --co
expect_words "--not-found" getdata --no
expect_words "--skip-bad-rows" import csv --sk
expect_words "json text" diff --format ""
expect_words "--target -o" merge -
all_offered=$( (complete_words check --; complete_words report html --; complete_words getdata --; complete_words import csv --; complete_words diff --; complete_words merge -;
  complete_words --) | sort -u)
for option in $(options_of "$cli_help"); do
  [ "$option" = -h ] && continue
  grep -qx -- "$option" <<<"$all_offered" || fail "the completion never offers $option"
done
[[ $(complete_words check -- | tr '\n' ' ') != *--costs* ]] || fail "the completion offers --costs to check"

[ $failures -eq 0 ] || exit 1
echo "check-man-pages: both pages render cleanly and name every option; the completion offers them"
