# Sourced by the packaging tests: check WHAT COMMAND... runs COMMAND and counts it
# passed or failed (naming WHAT on stderr), so a test reports every failure, not the first.
failed=0 passed=0
check() {
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failed=$((failed + 1)); fi
}
