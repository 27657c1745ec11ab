// Taps on the buttons the game's report lists, found by the end of their scene path.

/// Waits until a button whose path ends with `name` is shown full size and can
/// be pressed, then taps its middle with a finger; resolves to the report seen.
export async function tapButton(page, touchTap, name, timeout = 10000) {
  const handle = await page.waitForFunction((end) => {
    const r = window.skyputtReport && window.skyputtReport();
    const b = r && r.buttons.find((b) => b.path.endsWith(end) && b.interactable && b.width > 40);
    return b ? { r, b } : null;
  }, name, { timeout, polling: 100 });
  const { r, b } = await handle.jsonValue();
  await touchTap(page, [b.x + b.width / 2, b.y + b.height / 2]);
  return r;
}
