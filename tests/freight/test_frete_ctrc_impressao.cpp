// The printed freight bill and the printed cargo manifest, page by page against their
// golden text pages (tests/freight/golden), and one freight bill's ESC/P byte stream.
// The rows come from in-memory datasets named as the list's and the manifest's
// statements name their columns.

#include <QDate>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/report/RDprint.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "tests/support/QtPrint.h"

namespace {

// ORBEX_SOURCE_DIR has to be defined by the build as a string literal: it is joined to the folder
// by literal concatenation inside QStringLiteral.
QString caminhoGolden(const QString& nome) { return QStringLiteral(ORBEX_SOURCE_DIR "/tests/freight/golden/") + nome; }

QByteArray leGolden(const QString& nome) {
    QFile arquivo(caminhoGolden(nome));
    // A golden file that cannot be opened gives an empty array, so a printed page then fails the
    // comparison in confere instead of stopping here. The file is opened without QIODevice::Text,
    // so no line end is translated; frete_escp.bin needs its control bytes exactly as stored.
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return arquivo.readAll();
}

// The golden file compared with what was printed; ORBEX_REGRAVA_GOLDEN rewrites it
// (to be read against the form's layout before it is committed).
void confere(const QString& nome, const QByteArray& obtido) {
    // In rewrite mode the comparison below still runs, now against the bytes just written, so the
    // run shows only that the file could be written and read back.
    if (qEnvironmentVariableIsSet("ORBEX_REGRAVA_GOLDEN")) {
        // The file object lives in this inner block so that its destructor flushes and closes it
        // before leGolden opens the same path.
        QFile arquivo(caminhoGolden(nome));
        // ASSERT returns from confere only, not from the calling test, and it needs a function
        // returning void.
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(obtido);
    }
    EXPECT_EQ(obtido, leGolden(nome)) << nome.toStdString();
}

// Every page, its lines joined, pages parted by a form feed line.
QString paginas(const report::TextDocument& doc) {
    QStringList saida;
    // Pages are numbered from 1, not 0. Two pages give "page 1, newline, form feed, newline, page
    // 2, newline"; a document without pages would give a single newline.
    for (int p = 1; p <= doc.pageCount(); ++p) saida << doc.pageLines(p).join(QLatin1Char('\n'));
    return saida.join(QStringLiteral("\n\f\n")) + QLatin1Char('\n');
}

// One freight bill as the list's dataset gives it.
class Frete {
public:
    // Builds a plain bill that the cases then alter. Columns defined but not given a value below
    // stay unset: there is no consignee, no insurance data and no recipient address of the bill's
    // own.
    Frete() {
        // The width of 1000 leaves room for the longest remark used here, 420 characters.
        for (const char* t : {"NOME_REMETENTE", "END_REMETENTE", "CID_REMETENTE", "UF_REMETENTE", "CPF_CNPJ_REMETENTE",
                              "RG_INSC_REMETENTE", "NOME_DESTINATARIO", "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO",
                              "UF_DESTINATARIO", "END_DESTIN", "CID_DESTIN", "UF_DESTIN", "CPF_CNPJ_DESTINATARIO",
                              "RG_INSC_DESTINATARIO", "NOME_CONSIGNATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO",
                              "UF_CONSIGNATARIO", "CPF_CNPJ_CONSIGNATARIO", "RG_INSC_CONSIGNATARIO", "DESCRICAO_NATUREZA", "ESPECIE",
                              "MARCA_VEICULO", "PLACA", "CIDADE_PLACA", "UF_PLACA", "CIDADE_COLETA", "CIDADE_ENTREGA", "OBSERVACAO",
                              "NUMERO_RNTRC", "SEGURADORA", "NUMERO_APOLICE", "AVERBACAO"})
            t_.AddFieldDef(QString::fromLatin1(t), db::FieldType::String, 1000);
        // Codes, flags and ids are Float columns too, like the amounts, so QUEMPAGA or
        // RESPONSAVEL_SEGURO are set with plain numbers.
        for (const char* n : {"NUMERO_CTRC", "CODIGO_FRETE", "QUEMPAGA", "QTDE_VOLUMES", "PESO_FATURA", "M3_LITROS",
                              "NOTA_SAIDA_TRANSPORTADA", "TOTAL_FATURA", "PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT",
                              "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA",
                              "VALOR_ICMS", "RESPONSAVEL_SEGURO", "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO",
                              "ID_PROPRIEDADE_REMETENTE", "ID_PROPRIEDADE_DESTINATARIO"})
            t_.AddFieldDef(QString::fromLatin1(n), db::FieldType::Float);
        t_.AddFieldDef(QStringLiteral("DATA_EMISSAO"), db::FieldType::DateTime);
        t_.CreateDataSet();
        // No Post follows: the row stays pending, com() goes on writing into it, and the print
        // reads its values from there.
        t_.Append();
        // The amounts agree with one another: 1850 plus 45.60 toll is 1895.60, and 12% of that is
        // 227.47. The recipient's address is given in END_DESTIN, CID_DESTIN and UF_DESTIN, while
        // ENDERECO_DESTINATARIO and CIDADE_DESTINATARIO are left for the cases that need them.
        const std::pair<const char*, QVariant> valores[] = {
            {"NUMERO_CTRC", 1234},
            {"CODIGO_FRETE", 7},
            {"DATA_EMISSAO", QDateTime(QDate(2026, 12, 8), QTime(0, 0))},
            {"NOME_REMETENTE", QStringLiteral("FRIGORIFICO BOI FORTE LTDA")},
            {"END_REMETENTE", QStringLiteral("ROD BR-262 KM 10")},
            {"CID_REMETENTE", QStringLiteral("CAMPO GRANDE")},
            {"UF_REMETENTE", QStringLiteral("MS")},
            {"CPF_CNPJ_REMETENTE", QStringLiteral("12.345.678/0001-99")},
            {"RG_INSC_REMETENTE", QStringLiteral("283000111")},
            {"NOME_DESTINATARIO", QStringLiteral("DISTRIBUIDORA CARNES DO SUL")},
            {"END_DESTIN", QStringLiteral("AV BRASIL 1000")},
            {"CID_DESTIN", QStringLiteral("CURITIBA")},
            {"UF_DESTIN", QStringLiteral("PR")},
            {"CPF_CNPJ_DESTINATARIO", QStringLiteral("98.765.432/0001-55")},
            {"RG_INSC_DESTINATARIO", QStringLiteral("9012345678")},
            {"QUEMPAGA", 0},
            {"DESCRICAO_NATUREZA", QStringLiteral("CARNE BOVINA")},
            {"QTDE_VOLUMES", 120},
            {"ESPECIE", QStringLiteral("CAIXAS")},
            {"PESO_FATURA", 2450.5},
            {"NOTA_SAIDA_TRANSPORTADA", 4321},
            {"TOTAL_FATURA", 45890.75},
            {"MARCA_VEICULO", QStringLiteral("VOLVO")},
            {"PLACA", QStringLiteral("ABC1D23")},
            {"CIDADE_PLACA", QStringLiteral("CAMPO GRANDE")},
            {"UF_PLACA", QStringLiteral("MS")},
            {"PESO_FRETE", 2450.5},
            {"VALOR_SUBTOTAL", 1850},
            {"VALOR_SEC_CAT", 0},
            {"VALOR_DESPESAS", 0},
            {"VALOR_PEDAGIO", 45.6},
            {"VALOR_OUTROS", 0},
            {"VALOR_TOTAL", 1895.6},
            {"BASE_CALCULO", 1895.6},
            {"ALIQUOTA", 12},
            {"VALOR_ICMS", 227.47},
            {"CIDADE_COLETA", QStringLiteral("CAMPO GRANDE")},
            {"CIDADE_ENTREGA", QStringLiteral("CURITIBA")},
            {"OBSERVACAO", QStringLiteral("CARGA REFRIGERADA A -18 GRAUS")},
            {"PROPRIEDADE_RURAL_REMETENTE", 0},
            {"PROPRIEDADE_RURAL_DESTINATARIO", 0},
        };
        // Each name here must be among the fields defined above; a new value needs its column
        // added to one of the two lists first.
        for (const auto& [campo, valor] : valores) t_.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // Overwrites one column of the pending row and returns the bill, so calls can be chained. An
    // invalid QVariant, as the rural case passes for OBSERVACAO, stands for a column without a
    // value.
    Frete& com(const char* campo, const QVariant& valor) {
        t_.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
        return *this;
    }
    // The printed page of the bill.
    report::TextDocument imprime(const std::optional<freight::PropriedadeRuralFrete>& remetente = std::nullopt,
                                 const std::optional<freight::PropriedadeRuralFrete>& destinatario = std::nullopt) {
        // The printer object is local to each call, so no pitch or line density carries over from
        // one bill to the next. It is set up before Abrir, and the bill is printed only once it is
        // open.
        report::TRDprint rd;
        freight::ConfiguraImpressoraFrete(rd);
        rd.Abrir();
        freight::ImprimeFreteCTRC(rd, t_, QStringLiteral("CAMPO GRANDE"), remetente, destinatario);
        // Read while the printer is still open and after the whole bill, so each bill printed
        // through this helper is checked for it, whatever its remark.
        EXPECT_EQ(rd.TamanhoQteLPP, report::Seis) << "the remark block gives the six lines per inch back";
        // The document is copied by value before Abandonar, because the printer it belongs to is
        // gone once this function returns.
        report::TextDocument doc = *rd.Documento();
        rd.Abandonar();
        return doc;
    }

private:
    db::MemTable t_;
};

// The initialisers are positional and are all strings: name, city, state, address, registration
// and taxpayer number, as the values show. Reordering the members of PropriedadeRuralFrete would
// still compile and would put the texts in the wrong places.
const freight::PropriedadeRuralFrete kFazendaRemetente{QStringLiteral("FAZENDA SANTA LUZIA"), QStringLiteral("RIBAS DO RIO PARDO"),
                                                        QStringLiteral("MS"), QStringLiteral("ESTRADA MS-338 KM 40"),
                                                        QStringLiteral("283111222"), QStringLiteral("111.222.333-44")};
const freight::PropriedadeRuralFrete kFazendaDestinatario{QStringLiteral("SITIO BOA ESPERANCA"), QStringLiteral("TERENOS"),
                                                           QStringLiteral("MS"), QStringLiteral("LINHA DO CORGUINHO"),
                                                           QStringLiteral("283444555"), QStringLiteral("22.333.444/0001-10")};

// Each case starts from the plain bill, changes a few columns and compares the whole page, so a
// field that moves by one column or line fails even where the case does not name it.
TEST(FreteCTRCImpressao, BillsPrintAtTheirFormsPlacesAsTheGoldenPages) {
    struct Caso {
        const char* golden;
        std::function<void(Frete&)> prepara;
        bool rural;
    } casos[] = {
        // ICMS printed, a consignee with CNPJ and state registration, the insurance
        // pieces of the remark.
        {"frete_icms.txt",
         [](Frete& f) {
             // The name has 55 characters, far more than the other names on the bill, so the
             // golden page also holds what becomes of a long one. The insurer is set together with
             // RESPONSAVEL_SEGURO because the responsible party is not printed without it.
             f.com("NOME_CONSIGNATARIO", QStringLiteral("ARMAZEM FRIO LOGISTICA E DISTRIBUICAO DE ALIMENTOS LTDA"))
                 .com("ENDERECO_CONSIGNATARIO", QStringLiteral("RUA DO PORTO 55"))
                 .com("CIDADE_CONSIGNATARIO", QStringLiteral("PARANAGUA"))
                 .com("UF_CONSIGNATARIO", QStringLiteral("PR"))
                 .com("CPF_CNPJ_CONSIGNATARIO", QStringLiteral("55.666.777/0001-88"))
                 .com("RG_INSC_CONSIGNATARIO", QStringLiteral("1020304050"))
                 .com("NUMERO_RNTRC", QStringLiteral("12345678"))
                 .com("SEGURADORA", QStringLiteral("SEGURA MAIS"))
                 .com("NUMERO_APOLICE", QStringLiteral("AP-99"))
                 .com("RESPONSAVEL_SEGURO", 4);
         },
         false},
        // Rate 0: no ICMS base, rate or value; the recipient pays; a consignee with a
        // CNPJ and no state registration; the bill's own recipient address.
        {"frete_sem_icms.txt",
         [](Frete& f) {
             // Only the street and city of the bill's own recipient address are set, and
             // END_DESTIN and CID_DESTIN keep their values. The row therefore offers two
             // addresses, and the golden page fixes which one is printed.
             f.com("ALIQUOTA", 0)
                 .com("BASE_CALCULO", 0)
                 .com("VALOR_ICMS", 0)
                 .com("QUEMPAGA", 1)
                 .com("ENDERECO_DESTINATARIO", QStringLiteral("RUA DA ENTREGA 12"))
                 .com("CIDADE_DESTINATARIO", QStringLiteral("PONTA GROSSA"))
                 .com("NOME_CONSIGNATARIO", QStringLiteral("ARMAZEM FRIO"))
                 .com("CPF_CNPJ_CONSIGNATARIO", QStringLiteral("55.666.777/0001-88"));
         },
         false},
        // Sender and recipient on rural properties, the recipient's own address empty;
        // no consignee: line 23 carries the bill number alone.
        {"frete_rural.txt",
         [](Frete& f) {
             // These columns only mark the bill as rural; the names and addresses of the
             // properties reach the print as arguments, which the case asks for with its last
             // member, true.
             f.com("PROPRIEDADE_RURAL_REMETENTE", 1)
                 .com("ID_PROPRIEDADE_REMETENTE", 11)
                 .com("PROPRIEDADE_RURAL_DESTINATARIO", 1)
                 .com("ID_PROPRIEDADE_DESTINATARIO", 12)
                 .com("OBSERVACAO", QVariant());
         },
         true},
        // A remark of 420 characters with line breaks: 54 on line 40, six slices of 56,
        // the rest left out.
        {"frete_observacao_longa.txt",
         [](Frete& f) {
             QString obs;
             // Each piece has 9 characters, so the loop stops after 47 of them, at 423. The
             // numbering TRECHO00 to TRECHO46 lets a reader of the golden page see where the text
             // was cut.
             for (int i = 0; obs.size() < 420; ++i) obs += QStringLiteral("TRECHO%1 ").arg(i, 2, 10, QLatin1Char('0'));
             // Position 20 falls inside TRECHO02, so the break comes in the middle of a word and
             // within the first slice.
             obs.insert(20, QStringLiteral("\r\n"));
             // The two inserted characters make 425, cut back to 420. The form takes 54 + 6 x 56 =
             // 390, which leaves 30 characters unprinted.
             f.com("OBSERVACAO", obs.left(420));
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // A fresh bill for each case, so that columns set by one do not reach the next.
        Frete f;
        c.prepara(f);
        const report::TextDocument doc =
            c.rural ? f.imprime(kFazendaRemetente, kFazendaDestinatario) : f.imprime();
        // Stops the test on a wrong page count, before a golden file could be rewritten from such
        // a document.
        ASSERT_EQ(doc.pageCount(), 1);
        confere(QString::fromLatin1(c.golden), paginas(doc).toUtf8());
    }
}

TEST(FreteCTRCImpressao, TheRemarkSlicesAtFiftyFourThenFiftySixAndStopsAtThreeHundredNinety) {
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Sixteen alphabets give 416 characters, of which at most 400 are used. Because the letters
    // run on, a slice that starts one character early or late shows a different letter.
    QString longa;
    while (longa.size() < 400) longa += letras;
    struct Caso {
        const char* nome;
        QString observacao;
        QStringList linhas40a46;
    } casos[] = {
        {"60 caracteres", longa.left(60), {longa.left(54), longa.mid(54, 6), {}, {}, {}, {}, {}}},
        {"exatamente 54", longa.left(54), {longa.left(54), {}, {}, {}, {}, {}, {}}},
        {"além de 390", longa.left(400),
         {longa.left(54), longa.mid(54, 56), longa.mid(110, 56), longa.mid(166, 56), longa.mid(222, 56), longa.mid(278, 56),
          longa.mid(334, 56)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Frete f;
        f.com("OBSERVACAO", c.observacao);
        const QStringList pagina = f.imprime().pageLines(1);
        for (int i = 0; i < 7; ++i) {
            const int coluna = i == 0 ? 59 : 57;
            EXPECT_EQ(pagina.value(39 + i).mid(coluna - 1).trimmed(), c.linhas40a46[i]) << "linha " << 40 + i;
        }
    }
}

// In the full case the carriage return and the line feed each become one blank, hence two between
// LINHA 1 and LINHA 2. The remark's two trailing blanks stay and a separator follows, hence three
// before RNTRC. A responsible party needs both an insurer and a known code: 5 prints TOMADOR DO
// SERVICO, while 9 prints nothing.
TEST(FreteCTRCImpressao, TheRemarkJoinsInsurancePiecesAndTheResponsibleParty) {
    struct Caso {
        const char* nome;
        std::function<void(Frete&)> prepara;
        QString esperado;
    } casos[] = {
        {"só a observação", [](Frete&) {}, QStringLiteral("CARGA REFRIGERADA A -18 GRAUS")},
        {"todas as partes",
         [](Frete& f) {
             f.com("OBSERVACAO", QStringLiteral("  LINHA 1\r\nLINHA 2  "))
                 .com("NUMERO_RNTRC", QStringLiteral("123"))
                 .com("SEGURADORA", QStringLiteral("SEG"))
                 .com("NUMERO_APOLICE", QStringLiteral("AP"))
                 .com("AVERBACAO", QStringLiteral("AV"))
                 .com("RESPONSAVEL_SEGURO", 5);
         },
         QStringLiteral("LINHA 1  LINHA 2   RNTRC 123 SEGURADORA SEG APOLICE AP AVERBACAO AV RESPONSAVEL SEGURO TOMADOR DO SERVICO")},
        {"responsável sem seguradora não entra",
         [](Frete& f) { f.com("RESPONSAVEL_SEGURO", 0).com("NUMERO_APOLICE", QStringLiteral("AP")); },
         QStringLiteral("CARGA REFRIGERADA A -18 GRAUS APOLICE AP")},
        {"responsável desconhecido não entra",
         [](Frete& f) { f.com("SEGURADORA", QStringLiteral("SEG")).com("RESPONSAVEL_SEGURO", 9); },
         QStringLiteral("CARGA REFRIGERADA A -18 GRAUS SEGURADORA SEG")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Frete f;
        c.prepara(f);
        const QStringList pagina = f.imprime().pageLines(1);
        QString impresso = pagina.value(39).mid(58);
        // The slices are joined untrimmed, since a blank at a cut belongs to the text; only the
        // two ends of the whole are trimmed below.
        for (int i = 40; i < 46; ++i) impresso += pagina.value(i).mid(56);
        EXPECT_EQ(impresso.trimmed(), c.esperado);
    }
}

// The bytes a dot-matrix printer receives for one bill: pitches, bold off, the eight
// lines per inch of the remark block and the six after it, the form feed.
TEST(FreteCTRCImpressao, OneBillsEscPStreamIsTheGoldenOne) {
    Frete f;
    f.com("OBSERVACAO", QStringLiteral("CARGA REFRIGERADA A -18 GRAUS, MANTER PORTAS FECHADAS DURANTE TODO O TRAJETO ATE O DESTINO"));
    const report::TextDocument doc = f.imprime();
    report::TextOutputOptions opcoes;
    opcoes.encoding = report::TextEncoding::Ascii;
    // With this option the stream holds the printer's control codes besides the text, which the
    // text pages of the other golden files do not show.
    opcoes.printerCodes = true;
    confere(QStringLiteral("frete_escp.bin"), doc.toBytes(opcoes));
}

// The manifest rows of one bill as its statement gives them.
class Relatorio {
public:
    // Makes `linhas` rows of a single bill and manifest; 0 leaves the dataset open and empty.
    // Unlike Frete, each row is posted, since the print has to walk through several.
    explicit Relatorio(int linhas) {
        for (const char* t : {"SERIE_CONHECIMENTO", "SERIE_NOTA", "PLACA", "CLIENTE", "EMPRESA", "OBSERVACAO", "CIDADE_EMPRESA"})
            t_.AddFieldDef(QString::fromLatin1(t), db::FieldType::String, 200);
        for (const char* n : {"NUMERO_CTRC", "NOTA_SAIDA", "VALOR_TOTAL", "NUMERO_MANIFESTO", "ID_MANIFESTO_CARGA"})
            t_.AddFieldDef(QString::fromLatin1(n), db::FieldType::Float);
        t_.CreateDataSet();
        for (int i = 1; i <= linhas; ++i) {
            t_.Append();
            t_.FieldByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(1234);
            t_.FieldByName(QStringLiteral("SERIE_CONHECIMENTO")).SetAsString(QStringLiteral("U"));
            // Invoice number, value and client change with the row: row 3 is invoice 4303, value
            // 3001.50, CLIENTE 3 LTDA. A row skipped or printed twice therefore shows on the page.
            t_.FieldByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(4300 + i);
            t_.FieldByName(QStringLiteral("SERIE_NOTA")).SetAsString(QStringLiteral("1"));
            t_.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(1000.5 * i);
            t_.FieldByName(QStringLiteral("PLACA")).SetAsString(QStringLiteral("ABC1D23"));
            t_.FieldByName(QStringLiteral("NUMERO_MANIFESTO")).SetAsFloat(57);
            t_.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).SetAsFloat(9);
            t_.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("CLIENTE %1 LTDA").arg(i));
            t_.FieldByName(QStringLiteral("EMPRESA")).SetAsString(QStringLiteral("FRIGORIFICO BOI FORTE"));
            // Only the last row has a remark of its own, so the golden pages tell whether a
            // printed remark came from that row or an earlier one.
            t_.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(i == linhas ? QStringLiteral("ULTIMA LINHA") : QStringLiteral("OBS"));
            t_.FieldByName(QStringLiteral("CIDADE_EMPRESA")).SetAsString(QStringLiteral("CAMPO GRANDE"));
            t_.Post();
        }
        // The loop leaves the cursor on the last row appended; the dataset is handed over standing
        // on the first.
        t_.First();
    }
    report::TextDocument imprime(int& impressas) {
        report::TRDprint rd;
        freight::ConfiguraImpressoraManifesto(rd);
        rd.Abrir();
        // The fixed city and date keep the golden pages the same on whatever day they are printed.
        // DOURADOS differs from the rows' CIDADE_EMPRESA, so the page shows which of the two was
        // used.
        impressas = freight::ImprimeManifestoCarga(rd, t_, QStringLiteral("DOURADOS"), QDate(2026, 3, 5), false);
        report::TextDocument doc = *rd.Documento();
        rd.Abandonar();
        return doc;
    }

private:
    db::MemTable t_;
};

TEST(ManifestoCargaImpressao, PagesOfThirtyThreeRowsWithTheFooterClosingEachAsTheGoldenPages) {
    // The row counts lie around the page limit of 33: 3 rows stay on one page, 33 fill it exactly,
    // and 34 put one row on the second.
    struct Caso {
        const char* golden;
        int linhas;
        int paginas;
    } casos[] = {
        {"manifesto_uma_pagina.txt", 3, 1},
        // The 33rd row fills the page: the closing footer stands alone on the next.
        {"manifesto_pagina_cheia.txt", 33, 2},
        {"manifesto_duas_paginas.txt", 34, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        Relatorio r(c.linhas);
        int impressas = 0;
        const report::TextDocument doc = r.imprime(impressas);
        // The count returned is of rows, not of pages or lines: 34 rows on two pages must still
        // give 34.
        EXPECT_EQ(impressas, c.linhas);
        ASSERT_EQ(doc.pageCount(), c.paginas);
        confere(QString::fromLatin1(c.golden), paginas(doc).toUtf8());
    }
    // No row, no page written.
    Relatorio vazio(0);
    // Starts at -1 so that the 0 expected below can only come from the print itself.
    int impressas = -1;
    EXPECT_TRUE(vazio.imprime(impressas).isEmpty());
    EXPECT_EQ(impressas, 0);
}

}  // namespace
