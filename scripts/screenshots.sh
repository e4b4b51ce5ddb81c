#!/usr/bin/env bash
# Pictures of the incoming-billing screens on the demo plant: builds the demo
# database, builds the picture programs and runs them offscreen; the main window, its
# search panel (three pages), the carcass consultation of an order, the purchase-order
# editor (every visible tab, opened from the order list and from the billing; its header
# in the three signature-card states; the page "Propriedade Recebimento"; the monitoring
# tab and its priority dialog; the payment terms, the discount-table page, the dialog
# that attaches discount rows and the record editor of one row; the advances with their
# dialog, advance sheet and receipt, the payee accounts with their dialog, the ICMS
# guides; from the lots tab, an order's settlements with a settlement's detail and the
# editor of its payment line, the day's slaughter schedule, the reclassification of a
# lot's weighings without and with the band-B columns, and the dead-animals dialog), the
# purchase-order list with its slaughter calendar, its search dialog and its two
# scheduling dialogs, the
# re-authentication dialog, the billing detail of two orders and its observation
# editor, the console of electronic documents (on an order's invoices, one NF-e, a shipping list, the NFS-e tab with
# its key-fix dialog, the CT-e tab (also after an endorsement at the demo insurer) and a trip, a shipping list sent and registered as a trip at the demo's monitoring service with its coloured log, the CT-e documents dialog,
# the freight letter's reprint question and a page of the DACTE conference, of a freight letter and of the fuelling orders, its
# print preferences, its cancellation, voiding and observations dialogs, the first page of its conference DANFE,
# its receipts dialog with the first page of the delivery receipts and of the stub list,
# and its failure panel with the e-doc manager gone; the point of sale's tape after a coupon's send and cancellation), the registration lookup's interactive consultation before and
# after a consultation and the postal-code search with results (against the stand-in manager and services), the settlement detail (an open settlement on each tab, a new one, a return, its
# advances dialog and the justification of advances left out), its invoice-line dialog
# (each type) and species dialog, the editor of
# a settlement's payment line, the incoming invoice list in its four modes, its editor on each tab and its
# line and tax-line editors, its settlement tab with two settlements and the editor of a settlement, both
# promissory notes with the purchase-text dialog, and the bank registry (list, record editor, layout row,
# layout copy, cheque) with the nosso-número range warning, the homologation divergence report and the
# notification composer, and the payable titles (the editor of a new invoice title, an
# approved and a payroll title, the advance-title dialog, the cost distribution and its
# row editor, the installment dialog in both modes, the payment history with a page of
# its printout, an advance's compensation tab, the due dates and attachments of an invoice it
# pays, a receipt and a page of the list's listing, the payment-modality editor on a credit,
# a boleto, a tax and a PIX record with the bank registry opened from it, a boleto
# split from its typed code, a collection page in both layouts and the barcode reader's
# set-up dialog), the receivable titles (the detail on each tab with data, a new title of a
# manual invoice, the installment dialog, the observation of an instruction and the follow-up
# editor; the write-off screen with its receipts and the cheque's bank and species searches;
# the goods-return screen, the goods-return wizard's twelve pages and the manual export of
# shipped quantities), the report romaneios of
# a slaughter lot (layouts H, M and N in the preview), the settlement report's form with the
# first page of its layouts A and B, and one boleto page of each layout (the general one for
# a bank with a logo and for one without, banks 104, 021 and 399 without registration) are
# written as PNG files, and the manual outgoing invoices' list (default boxes and every
# status) with their editor (body, carrier, reference invoice, fiscal coupon, items, titles,
# divergences, tax lines), the tax-line editor, the item editor (normal, IVA, complementary and ISS
# layouts) and its export page (both reference lists, both reference editors) and
# fixed-asset page (assets, location), the cancellation dialog, the sanitary certificate
# dialog and a text preview page of its closing block, its referenced-documents tab and
# dialog (list and key modes) and its titles with their receipts; the invoices of a
# shipping list (a packing company's and an "AGRI" company's list, the volumes and
# observation dialogs), their editor on each tab and its item editor, their print (the
# form-number dialog, the divergence panel in both modes, a page of the simplified
# document), cancellation and prescriptions dialogs; the return reasons (list and
# editor) and return details (three pages); the re-billing order entry of a return
# (products, discounts and observations pages); the shipped-box transfer by hand between
# this database and the master database; and a freight bill's transported invoices
# (the group and the editor of each kind) and its title-data dialog; the freight-bill list,
# the editor's three pages and the two generation dialogs; the cargo manifests (list with
# every state, editor) and a freight bill's text preview page.
# Usage: screenshots.sh [FOLDER] (default build/screenshots)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots}
DB=orbex_screenshots

"$ROOT/scripts/pg.sh" start >/dev/null
eval "$("$ROOT/scripts/pg.sh" env)"
"$ROOT/scripts/build-db.sh" "$DB" --demo >/dev/null

cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target billing_screenshots purchase_screenshots incoming_screenshots boleto_screenshots payables_screenshots receivables_screenshots boleto_paginas outgoing_screenshots freight_ctrc_screenshots
cmake --build "$BUILD" --target freight_manifesto_screenshots
rm -rf "$OUT"
# A plant workstation's screen (1280 × 1024), the layout check's too.
export QT_QPA_PLATFORM="offscreen:configfile=$ROOT/tests/support/tela-planta.json"
"$BUILD/tests/billing/billing_screenshots" "$DB" "$OUT"
"$BUILD/tests/purchase/purchase_screenshots" "$DB" "$OUT"
"$BUILD/tests/incoming/incoming_screenshots" "$DB" "$OUT"
"$BUILD/tests/boleto/boleto_screenshots" "$DB" "$OUT"
"$BUILD/tests/payables/payables_screenshots" "$DB" "$OUT"
"$BUILD/tests/receivables/receivables_screenshots" "$DB" "$OUT"
"$BUILD/tests/boleto/boleto_paginas" "$OUT"
"$BUILD/tests/outgoing/outgoing_screenshots" "$DB" "$OUT"
"$BUILD/tests/freight/freight_ctrc_screenshots" "$DB" "$OUT"
"$BUILD/tests/freight/freight_manifesto_screenshots" "$DB" "$OUT"
# The freight-bill editor's three pages over bill 997801, and the options and generation
# dialogs of shipping list 997801.
cmake --build "$BUILD" --target freight_ctrc_detalhe_screenshots
"$BUILD/tests/freight/freight_ctrc_detalhe_screenshots" "$DB" "$OUT"
