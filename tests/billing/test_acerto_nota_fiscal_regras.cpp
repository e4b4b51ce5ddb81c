// The invoice-line rules of a settlement without a window: series and number read
// from an NF-e access key, the species of each document model, and the two value
// checks before a line is saved, with expectations worked out by hand.

#include "src/billing/AcertoNotaFiscalRegras.h"

#include <gtest/gtest.h>

namespace {

// The parts sit at fixed positions in a key of 44 characters: 2 for the state, 4 for year and
// month, 14 for the document, 2 for the model, 3 for the series, 9 for the number, then 1, 8 and
// 1. In the first row 001 and 000012345 become series 1 and number 12345.
TEST(AcertoNotaFiscalRegras, SerieENumeroSaemDaChave) {
    // cUF 50, 2612, CNPJ 12345678000195, model 55, series, number, emission 1, code, digit.
    const struct {
        const char* nome;
        const char* chave;
        const char* serie;
        qint64 numero;
        const char* documento;
    } casos[] = {
        {"series 001 loses its zeros", "50261212345678000195550010000123451000000019", "1", 12345, "12345678000195"},
        {"series 010 keeps its last zero", "50261212345678000195550100000000771000000020", "10", 77, "12345678000195"},
        {"series that is no number stays as typed", "50261200000012345678558A10000000091000000003", "8A1", 9, "00000012345678"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const SerieNumeroChave lida = SerieNumeroDaChave(QString::fromLatin1(c.chave));
        EXPECT_EQ(lida.serie, QString::fromLatin1(c.serie));
        EXPECT_EQ(lida.numero, c.numero);
        // The document keeps its fourteen characters, leading zeros included, so a shorter number
        // comes back padded, as in the third row.
        EXPECT_EQ(DocumentoDaChave(QString::fromLatin1(c.chave)), QString::fromLatin1(c.documento));
    }
}

// The argument is the code held in MODELO_DOCUMENTO_FISCAL, where 5 goes with keys of model 55; it
// is not the pair of digits inside the key.
TEST(AcertoNotaFiscalRegras, EspecieDeCadaModelo) {
    const struct {
        int modelo;
        const char* especie;
    } casos[] = {{1, "NFP"}, {4, "NFP"}, {5, "NFe"}, {6, "NF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(EspecieDoModelo(c.modelo), QString::fromLatin1(c.especie));
    }
}

TEST(AcertoNotaFiscalRegras, ComplementoEPropriaSoComEspeciesQueSomamOValor) {
    const struct {
        const char* nome;
        const char* tipo;
        double valor;
        bool temEspecies;
        double soma;
        bool confere;
    } casos[] = {
        {"complement without species", "C", 1500.00, false, 0, false},
        {"complement whose species differ by one cent", "C", 1500.00, true, 1499.99, false},
        {"complement whose species match", "C", 1500.00, true, 1000.00 + 500.00, true},
        {"own invoice whose species match below the cent", "P", 2000.00, true, 1999.996, true},
        {"own invoice without value", "P", 0, false, 0, true},
        {"third party needs no species", "J", 1500.00, false, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The comparison tolerates less than a cent: 1999.996 against 2000.00 is 0.004 away and
        // passes, while 1499.99 against 1500.00 is 0.01 away and fails.
        EXPECT_EQ(ValorNotaConfereEspecies(QString::fromLatin1(c.tipo), c.valor, c.temEspecies, c.soma), c.confere);
    }
}

TEST(AcertoNotaFiscalRegras, TetoDoAcertoComDevolucaoEFunruralDestacado) {
    // Gross 10000.00 plus returns 500.00 plus highlighted Funrural 150.00 = 10650.00.
    const struct {
        const char* nome;
        double linha;
        double outras;
        bool cabe;
    } casos[] = {
        {"exactly the ceiling", 650.00, 10000.00, true},
        {"one cent above", 650.01, 10000.00, false},
        {"well below", 100.00, 8000.00, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The line being saved is passed apart from the sum of the other lines. 650.00 + 10000.00
        // equals the ceiling and still fits; 10650.01 does not.
        EXPECT_EQ(ValorNotaCabeNoAcerto(10000.00, 500.00, 150.00, c.linha, c.outras), c.cabe);
    }
}

}  // namespace
