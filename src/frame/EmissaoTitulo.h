#pragma once

// The issue-date window of a loose title, shared by the payable and receivable title
// lists: how many days back the plant lets a new manual title be issued, whether the
// row's issue date may be typed, and the check of a typed date.

namespace db {
class DataSet;
}

// VALOR_N of the accounting parameter "p$dias_emissao_titulo_avulso"; 0 without it.
int DiasEmissaoTituloAvulso();
// A new row whose ORIGEM begins with "D", where the plant allows any days back.
bool EmissaoAvulsaEditavel(const db::DataSet& dataSet);
// For a row whose date may be typed: the date must lie in the window up to today
// (workstation date); outside it shows the warning box "Atenção" and returns false.
// True for any other row.
bool EmissaoAvulsaValida(const db::DataSet& dataSet);
