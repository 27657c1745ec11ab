// The page stays installable as an app: Chromium's own verdict, in a profile
// on disk (a throwaway one is never offered an install).
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { CHROMIUM_ARGS, firstFrame } from './browser.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

export function register(check, { expect }) {
  check('installable: Chromium finds no installability error, and the manifest keeps portrait and a maskable icon', async (browser, url) => {
    const profile = await mkdtemp(path.join(os.tmpdir(), 'skyputt-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS,
      viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    try {
      const page = context.pages()[0] || (await context.newPage());
      await page.goto(url + '?mute');
      await firstFrame(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      expect(installabilityErrors.length === 0, 'installability errors: ' + JSON.stringify(installabilityErrors));
      const { url: manifestUrl } = await cdp.send('Page.getAppManifest');
      const manifest = await (await page.request.get(manifestUrl)).json();
      expect(manifest.orientation === 'portrait', 'orientation ' + manifest.orientation);
      const maskable = manifest.icons.find((i) => (i.purpose || '').split(' ').includes('maskable'));
      expect(maskable, 'no maskable icon: ' + JSON.stringify(manifest.icons));
      const icon = await page.request.get(new URL(maskable.src, manifestUrl).href);
      expect(icon.ok() && icon.headers()['content-type'] === 'image/png', 'the maskable icon is served');
    } finally {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    }
  });
}
