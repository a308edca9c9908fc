// Prints the colour roles of the tonal-spot scheme, light and dark, for each
// seed given as an argument (0xRRGGBB), as JSON computed by the published
// material colour utilities. The C++ test compares our own schemes with it.
import {register} from 'node:module';
import {pathToFileURL} from 'node:url';
import path from 'node:path';

// The published package imports some of its own files without the ".js"
// that node's module loader needs; a resolve hook adds it.
const addJsExtension = `
export async function resolve(specifier, context, next) {
  try { return await next(specifier, context); }
  catch (e) {
    if (e.code !== 'ERR_MODULE_NOT_FOUND' || !specifier.startsWith('.')) throw e;
    return next(specifier + '.js', context);
  }
}`;
register('data:text/javascript,' + encodeURIComponent(addJsExtension));

const [libraryDir, ...seeds] = process.argv.slice(2);
const mcu = await import(pathToFileURL(path.join(libraryDir, 'index.js')).href);

const roles = [
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'surface', 'onSurface', 'onSurfaceVariant', 'outline', 'outlineVariant',
  'shadow', 'scrim', 'inverseSurface', 'inverseOnSurface', 'inversePrimary',
  'surfaceTint', 'primaryFixed', 'primaryFixedDim', 'onPrimaryFixed',
  'onPrimaryFixedVariant', 'secondaryFixed', 'secondaryFixedDim',
  'onSecondaryFixed', 'onSecondaryFixedVariant', 'tertiaryFixed',
  'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant',
  'surfaceBright', 'surfaceDim', 'surfaceContainer', 'surfaceContainerLow',
  'surfaceContainerLowest', 'surfaceContainerHigh', 'surfaceContainerHighest',
];

const out = [];
for (const seed of seeds) {
  for (const dark of [false, true]) {
    const scheme = new mcu.SchemeTonalSpot(mcu.Hct.fromInt((0xff000000 | Number(seed)) >>> 0), dark, 0.0);
    const values = {};
    for (const role of roles) {
      const v = scheme[role];
      if (typeof v !== 'number') throw new Error(`role ${role} missing from the oracle`);
      values[role] = v >>> 0;
    }
    out.push({seed: Number(seed), dark, roles: values});
  }
}
process.stdout.write(JSON.stringify(out));
