#!/usr/bin/env bash
# Pictures of the base forms: builds a database of the stand-in plant with a few
# rows in the demo register orbex.exemplo_cadastro, runs the forms gallery offscreen
# and lists the PNG files it wrote. Usage: gallery.sh [FOLDER] (default build/gallery)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/gallery}
DB=orbex_gallery

"$ROOT/scripts/pg.sh" start >/dev/null
eval "$("$ROOT/scripts/pg.sh" env)"
"$ROOT/scripts/build-db.sh" "$DB" >/dev/null
psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc -d "$DB" <<'SQL'
INSERT INTO orbex.exemplo_cadastro (codigo, nome, valor, data, observacao) VALUES
  (1, 'Fazenda Santa Luzia', 15420.50, '2026-03-02', 'Pecuarista de Goiás'),
  (2, 'Agropecuária Boa Vista', 8730.00, '2026-03-05', NULL),
  (3, 'João Batista de Araújo', 1250.75, '2026-03-09', 'Pagamento à vista'),
  (4, 'Sítio São José', 0, '2026-03-11', NULL),
  (5, 'Criação Três Irmãos Ltda.', 43980.10, '2026-03-16', 'Abate programado');
SQL

cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target forms_gallery
rm -rf "$OUT"
QT_QPA_PLATFORM=offscreen "$BUILD/tests/forms/forms_gallery" "$DB" "$OUT"
ls -1 "$OUT"/*.png
