#pragma once

// The rules of a settlement's invoice lines that need no window: what each invoice
// type shows and fills, the species of a document model, series and number read from
// an NF-e access key, and the value checks before a line is saved.

#include <QString>

// What choosing an invoice type does in the invoice-line dialog.
struct RegrasTipoNotaAcerto {
    int complemento = 0;              // the computed COMPLEMENTO
    bool valoresEditaveis = false;    // number, series, ICMS base and rate, value
    bool pesquisaNotaProdutor = false;  // the producer-invoice search button
    bool mostraDatas = false;         // issue and entry dates from the billing detail
    bool modeloProdutor = false;      // model 4 and then the model rules
    bool especieHabilitada = false;   // the species edit
    bool categoriaComplemento = false;  // the complement-category panel
    bool mostraChave = false;         // the access-key panel
    bool gradeEspecies = false;       // the species grid
    bool numeracaoPropria = false;    // the plant's own number, NF-e model 5
    QString tituloGrade;              // the species grid's caption
};

// `tipo`: "J" third party, "C" third-party complement, "P" own; anything else reads as "J".
RegrasTipoNotaAcerto RegrasDoTipoNota(const QString& tipo);

// The species of a document model: "NFe" for 5, "NF" for 6 (model 1), "NFP" otherwise.
QString EspecieDoModelo(int modelo);

// Series and number of an NF-e access key by the published layout: series in
// characters 23-25 without leading zeros (the three characters as they stand when they
// are not a number), number in characters 26-34.
struct SerieNumeroChave {
    QString serie;
    qint64 numero = 0;
};
SerieNumeroChave SerieNumeroDaChave(const QString& chave);

// Characters 7-20 of an access key: the issuer's CNPJ, or its CPF padded with zeros.
QString DocumentoDaChave(const QString& chave);

// A complement or own line with a value above 0 must carry species lines whose total,
// at cents, is the line's value. Third-party lines and zero values pass.
bool ValorNotaConfereEspecies(const QString& tipo, double valor, bool temEspecies, double somaEspecies);

// The settlement's gross value, returns and highlighted Funrural must still cover the
// line's value and the other valid lines' (both at cents).
bool ValorNotaCabeNoAcerto(double valorBruto, double devolucao, double funrural, double valorLinha,
                           double somaOutras);
