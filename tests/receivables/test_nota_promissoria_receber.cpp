// The promissory note of receivable titles. The filling of its two word lines is
// checked without a database; the notes themselves are printed on the demo plant for
// two new titles of client 74001 (company 1, "Frigorífico Modelo Ltda"): 74901 of
// 1.234,56 due 05/12/2026, which replaced the settled title 74003 (its bank receipt
// 74001 of 8.900,00 is linked to the note), and 74902 of 200,00 due 31/01/2027 with no
// linked receipt. Words written by hand.

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

const QString kEstrelas = QStringLiteral(" *");

// The width of a text in points, measured as the engine measures wrapped text.
double larguraPontos(const QString& texto, const report::FontSpec& fonte) {
    QImage referencia(1, 1, QImage::Format_RGB32);
    referencia.setDotsPerMeterX(static_cast<int>(std::lround(720 / 0.0254)));
    referencia.setDotsPerMeterY(static_cast<int>(std::lround(720 / 0.0254)));
    return QFontMetricsF(fonte.toQFont(), &referencia).horizontalAdvance(texto) / 10.0;
}

QString semPreenchimento(QString linha) {
    while (linha.endsWith(QLatin1Char('*')) || linha.endsWith(QLatin1Char(' '))) linha.chop(1);
    return linha;
}

TEST(NotaPromissoriaReceber, VencimentoPorExtenso) {
    EXPECT_EQ(VencimentoPorExtenso(5, QStringLiteral("Dezembro"), 2026),
              QStringLiteral("cinco dia(s) do mês de Dezembro do ano de dois mil e vinte e seis"));
    EXPECT_EQ(VencimentoPorExtenso(21, QStringLiteral("Janeiro"), 2030),
              QStringLiteral("vinte e um dia(s) do mês de Janeiro do ano de dois mil e trinta"));
}

TEST(NotaPromissoriaReceber, LinhasPreenchidasQuebramPelaFonteEPreenchemComAsteriscos) {
    const report::FontSpec fonte;  // Arial 9, as the note's word lines
    const QString valor = QStringLiteral("mil duzentos e trinta e quatro reais e cinquenta e seis centavos");
    struct Caso {
        const char* nome;
        double largura;
    };
    for (const Caso& c : {Caso{"cabe numa linha", 390}, Caso{"quebra em duas", 120}, Caso{"estreita", 60}}) {
        SCOPED_TRACE(c.nome);
        const QStringList linhas = LinhasPreenchidas(valor, fonte, c.largura);
        ASSERT_EQ(linhas.size(), 2);
        for (const QString& linha : linhas) EXPECT_TRUE(linha.endsWith(RepeteTexto(kEstrelas, 80)));
        // What the wrap chose, without the 80 copies added after it, fits the line.
        const QString primeira = linhas.at(0).chopped(80 * kEstrelas.size());
        EXPECT_LE(larguraPontos(primeira, fonte), c.largura);
        // The words come first, whole, in order; the asterisks fill the rest.
        const QString palavras = (semPreenchimento(linhas.at(0)) + QLatin1Char(' ') + semPreenchimento(linhas.at(1))).simplified();
        EXPECT_TRUE(valor.startsWith(palavras) || palavras.startsWith(valor)) << palavras.toStdString();
    }
    // A line wide enough for the words takes them all, and asterisks after them.
    const QStringList larga = LinhasPreenchidas(valor, fonte, 390);
    EXPECT_TRUE(larga.at(0).startsWith(valor + kEstrelas + kEstrelas));
    EXPECT_EQ(semPreenchimento(larga.at(1)), QString());
    // Narrow: the first line breaks between words.
    const QStringList estreita = LinhasPreenchidas(valor, fonte, 120);
    EXPECT_TRUE(valor.startsWith(semPreenchimento(estreita.at(0)) + QLatin1Char(' ')));
    EXPECT_FALSE(semPreenchimento(estreita.at(1)).isEmpty());
}

class NotaPromissoriaBanco : public ::testing::Test {
protected:
    void SetUp() override {
        banco.exec(QStringLiteral(
            "update orbex_fin.cliente set cidade = 'Dourados', inscricao_estadual = '28.123.456-7' where codigo_cliente = 74001;"
            "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,"
            " codigo_cliente, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original, data_vencimento,"
            " valor, origem) values"
            " (74901, 1, 1, 'NP-74901', 74001, 74102, 1, date '2026-11-20', date '2026-12-05', date '2026-12-05', 1234.56, 'D'),"
            " (74902, 1, 1, 'NP-74902', 74001, 74102, 1, date '2026-11-20', date '2027-01-31', date '2027-01-31', 200.00, 'D');"
            "insert into orbex_fin.link_recebimento_nota (sequencial_titulo_receber, id_recebimento_titulo) values (74901, 74001);"));
    }
    void notas(std::initializer_list<qint64> chaves) {
        LimpaClausulaIn(0);
        for (qint64 chave : chaves) InsereClausulaIn(0, chave);
        nota.Q_Relatorio.Close();
        nota.Q_Relatorio.Open();
    }
    static QString umaLinha(const QString& texto) { return texto.simplified(); }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_RRelatorioNotaPromissoria nota;
};

TEST_F(NotaPromissoriaBanco, PreviaEPdfComAsPalavrasPreenchidas) {
    notas({74901});
    bool previa = false;
    seam.OnShowModal([&](QWidget& janela) {
        previa = dynamic_cast<report::PreviewWindow*>(&janela) != nullptr;
        return static_cast<int>(ui::mrNone);
    });
    nota.Preview();
    EXPECT_TRUE(previa);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("np.pdf"));
    nota.ExportaPdf(pdf);
    const QStringList paginas = reporttest::pdfPages(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QString t = umaLinha(paginas.at(0));
    for (const char* trecho :
         {"Vencimento 05 de Dezembro de 2026", "Nº NP-74901", "R$1.234,56",
          "Ao (s) cinco dia(s) do mês de Dezembro do ano de dois mil e vinte e seis * * *",
          "pagarei por esta única via de NOTA PROMISSÓRIA", "ao Frigorífico Modelo Ltda CPF/CNPJ 11222333000181",
          "ou à sua ordem, a quantia de mil duzentos e trinta e quatro reais e cinquenta e seis centavos * * *",
          "em moeda corrente deste país, pagável em Campo Grande/MS", "RG: 28.123.456-7", "Dourados/",
          "Campo Grande/MS, 20/11/2026", "Número Título Valor Título Valor Liquidado",
          "Nota Promissória referente ao(s) Título(s) : RC-1003-1 8.900,00 8.900,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(trecho))) << trecho << "\n" << t.toStdString();
}

TEST_F(NotaPromissoriaBanco, DuasNotasCadaUmaComSuaLista) {
    banco.exec(QStringLiteral("insert into orbex_fin.link_recebimento_nota (sequencial_titulo_receber, id_recebimento_titulo)"
                              " values (74901, 74001)"));
    notas({74902, 74901});
    const report::PreparedReport paginas = nota.Prepara();
    ASSERT_EQ(paginas.pageCount(), 1);
    const QString t = paginas.pageTexts(0).join(QLatin1Char('|'));
    // 74901 first (by key); its list has the receipt twice and the sentence once.
    const qsizetype primeira = t.indexOf(QStringLiteral("NP-74901"));
    const qsizetype segunda = t.indexOf(QStringLiteral("NP-74902"));
    ASSERT_GE(primeira, 0);
    ASSERT_GT(segunda, primeira);
    const QString lista1 = t.mid(primeira, segunda - primeira);
    const QString lista2 = t.mid(segunda);
    EXPECT_EQ(lista1.count(QStringLiteral("RC-1003-1")), 2);
    EXPECT_EQ(lista1.count(QStringLiteral("Nota Promissória referente ao(s) Título(s) :")), 1);
    // The note without receipts prints the header and an empty list.
    EXPECT_TRUE(lista2.contains(QStringLiteral("Número Título")));
    EXPECT_FALSE(lista2.contains(QStringLiteral("RC-1003-1")));
    EXPECT_FALSE(lista2.contains(QStringLiteral("Nota Promissória referente")));
    EXPECT_TRUE(lista2.contains(QStringLiteral("duzentos reais")));
    EXPECT_TRUE(lista2.contains(QStringLiteral("trinta e um dia(s) do mês de Janeiro do ano de dois mil e vinte e sete")));
}

}  // namespace
