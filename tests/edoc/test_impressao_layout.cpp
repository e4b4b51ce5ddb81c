// Invoices printed on stored layouts and the documents of an invoice, on a clone of the
// demo plant, headless with the scripted seam.
//
//   race          a second workstation printing the same note meanwhile: it is not
//                 printed twice
//   run           50 notes printed on the 180 x 180 mm page and marked "A"; 51 refused;
//                 a note in "P" refused; the number confirmation keeps itself open on an
//                 empty or wrong number; a category without layout stops the run after
//                 the notes already printed; a failure of the print reaches the caller
//   printable     the documents' check: authorised, contingency in typing or processing,
//                 normal typing refused by number, nothing selected
//   statement     the duplicates' statement chosen by line of business, representative
//                 and commission
//   documents     "padrao" in lower case previews the duplicates; a named routine fails
//                 with its message and the run goes on; an unknown layout stops it
//   certificate   the dialog's defaults from the company's parameters, its refusals, the
//                 page of the configured routine and the routine's failure message
//   voucher       an unused credit voucher of a returned note and the pending receipts
//   words         the Spanish and English amounts of the layouts
//   editor        the template editor asks before closing, keeps itself open on Cancel
//                 and on a text the console cannot read, stores and commits on Yes
//   demo          the branch without NF-e: the print panel, its two notes in typing
//                 printed, the printed note's duplicate previewed by "Documentos"

#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/layout/SqlNotaLayout.h"
#include "src/edoc/layout/U_LayoutNotaFiscal.h"
#include "src/edoc/layout/U_LayoutNotaFiscalDetalhe.h"
#include "src/edoc/layout/U_eDocValidaNumeroNota.h"
#include "src/forms/U_Preview.h"
#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/QtPrint.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The template every fixture layout stores: the note's number and recipient, the total
// in Spanish words, one line per item.
QByteArray modelo() {
    // Two sections are built, one fed by the note's pipeline and one by the items'. Their names
    // come from layout_nota, so the template asks for the same data sets that the printing code
    // names.
    report::ReportLayout layout;
    layout.name = QStringLiteral("Fatura Contado");
    report::Section& nota = layout.addSection(nullptr, QStringLiteral("nota"));
    nota.dataSetName = QString::fromLatin1(layout_nota::kPipelineNota);
    nota.detail.height = 20;
    nota.detail.addLabel(QStringLiteral("NF"), {0, 0, 10, 5});
    // The field is given the section's data set by name here, as are the other fields below; the
    // label has fixed text and needs none.
    nota.detail.addField(QStringLiteral("NUMERO_DOCUMENTO"), {12, 0, 30, 5}).dataSetName = nota.dataSetName;
    nota.detail.addField(QStringLiteral("VALOR_TOTAL_EXTENSO"), {0, 6, 170, 5}).dataSetName = nota.dataSetName;
    report::Section& itens = layout.addSection(nullptr, QStringLiteral("itens"));
    itens.dataSetName = QString::fromLatin1(layout_nota::kPipelineItens);
    itens.detail.height = 6;
    itens.detail.addField(QStringLiteral("DESC_ITEM"), {0, 0, 170, 5}).dataSetName = itens.dataSetName;
    // These bytes serve twice: gravaModelo stores them for the print tests, and the editor test
    // types the same text and compares what was stored with it.
    return report::layoutToJson(layout);
}

// One call of the console's print step, as the fixture recorded it. The prepared page and the
// printer's paper are kept apart because a right page on a wrong paper size would still print
// badly.
struct Impressao {
    QSizeF paginaMm;   // of the prepared pages
    QSizeF papelMm;    // of the printer's job
    QStringList textos;
};

// Every test starts on its own demo database, session, scripted seam and console. The console's
// print step is replaced by one that records into impressoes, so the tests read pages and paper
// sizes without a printer.
class ImpressaoLayout : public ::testing::Test {
public:
    void SetUp() override {
        // The layout row is stored without a template, which gravaModelo adds where a test prints.
        // The second category has a null layout on purpose, for the run that must stop. Index
        // 99591 gives the amounts in words their currency name, and an existing row is left as it
        // is.
        base.exec(QStringLiteral(
            "insert into orbex_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) values (1995901, 'Fatura Contado');"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)"
            "  values (1995901, 'VENDA CONTADO', 1995901), (1995902, 'SEM LAYOUT', null);"
            "insert into orbex_fin.indice (codigo_indice, descricao, cifra) values (99591, 'Guaranies', 'Gs')"
            "  on conflict do nothing;"));
    }
    void TearDown() override {
        // The form is freed here, before the fixture's members are destroyed, so the seam, the
        // session and the database still exist while it goes. Clearing the pointer keeps the next
        // test from meeting a freed form.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // `quantidade` notes numbered from 4001 in the situation, of the category.
    void notas(int quantidade, const char* situacao = "D", int categoria = 1995901, int desde = 1) {
        // The counter n runs from `desde` to `desde` + `quantidade` - 1 and gives both keys: id
        // 1995900 + n and number 4000 + n. With `quantidade` 1 and `desde` 60 the call adds note
        // 1995960, numbered 4060. The invoice, its outgoing note and its item share the id, so a
        // test can reach all three from one number. Creation times are a second apart, in number
        // order.
        base.exec(QStringLiteral(
                      "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                      "  situacao, forma_emissao, valor_total, data_criacao, nome_dest)"
                      "  select 1995900 + n, 1, 4000 + n, '1', 'NF', '%2', 1, 1250.5, now() + n * interval '1 second', 'Cliente ' || n"
                      "  from generate_series(%4, %4 + %1 - 1) n;"
                      "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
                      "  codigo_cliente, sequencial_categoria_pedido, codigo_indice)"
                      "  select 1995900 + n, 1, 4000 + n, 1995900 + n, 26501, %3, 99591 from generate_series(%4, %4 + %1 - 1) n;"
                      "insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, unidade, quantidade,"
                      "  quantidade_embalagem, valor_unitario, valor_total)"
                      "  select 1995900 + n, 1995900 + n, 1, 'PICANHA', 'KG', 12.345, 3, 100, 1234.5 from generate_series(%4, %4 + %1 - 1) n;")
                      .arg(quantidade)
                      .arg(QString::fromLatin1(situacao))
                      .arg(categoria)
                      .arg(desde));
    }

    void gravaModelo() {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT WHERE ID_LAYOUT_NOTA_FISCAL = 1995901")};
        // The template goes in as a bytes parameter, so its quotes and accents need no escaping in
        // the SQL text.
        q.ParamByName(QStringLiteral("LAYOUT")).SetAsBytes(modelo());
        q.ExecSQL();
    }

    // Selects the notes by id and runs "Imprime" on them.
    void imprime(std::initializer_list<int> ids) {
        // List 1 is emptied first, or the notes of an earlier call would still be selected. The
        // query is then closed and opened again, because an open one would keep the rows of the
        // old list.
        LimpaClausulaIn(1);
        for (int id : ids) InsereClausulaIn(1, double(id));
        console->Q_NFeSelecionada.Close();
        console->Q_NFeSelecionada.Open();
        console->imprimirNotasLayout(console->Q_NFeSelecionada);
    }
    void imprimeFaixa(int primeira, int ultima) {
        LimpaClausulaIn(1);
        // Both ends are included, so 1995901 to 1995950 asks for fifty notes. An id without a note
        // simply adds no row, which lets a range select nothing at all.
        for (int id = primeira; id <= ultima; ++id) InsereClausulaIn(1, double(id));
        console->Q_NFeSelecionada.Close();
        console->Q_NFeSelecionada.Open();
        console->imprimirNotasLayout(console->Q_NFeSelecionada);
    }

    // The confirmation answered with the typed numbers, in order; the last answer
    // decides how it closes.
    void confirma(QStringList digitados) {
        // The handler runs later, when the form is shown, so it holds its own copy of the answers.
        // The cast to a reference throws if some other form comes up, and a wrong dialog cannot
        // pass as the confirmation.
        seam.OnShowModal([this, digitados](QWidget& w) {
            auto& f = dynamic_cast<TF_eDocValidaNumeroNota&>(w);
            for (const QString& d : digitados) {
                f.edtNumero->SetText(d);
                f.SpeedButton2->Click();
                // An accepted number sets the modal result and ends the dialog. Otherwise the form
                // is still open, which aindaAberta records, and the next number is typed.
                if (f.ModalResult() == ui::mrOk) return int(ui::mrOk);
                aindaAberta = true;
            }
            // With the answers used up, the user gives up: the run is cancelled, not confirmed.
            return int(ui::mrCancel);
        });
    }

    // The console as the NF-e entry shows it: its tab only, on the note. The country
    // code 5860 lists a note the e-doc view does not show.
    void abaNFe(int id) {
        for (ui::TTabSheet* aba : {console->TabSheetMDFe, console->TabSheetCTe, console->TabSheetNFSe,
                                   console->TabSheetRomaneio, console->TabSheetOrdemCompra, console->TabSheetViagem})
            aba->SetTabVisible(false);
        console->TabSheetNFe->SetTabVisible(true);
        console->PageControl1->SetActivePage(console->TabSheetNFe);
        base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860"));
        // The query has to be closed before its parameter changes; opening it again reads the
        // chosen note.
        console->Q_NFe.Close();
        console->Q_NFe.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id);
        console->Q_NFe.Open();
    }

    // Read straight from the table, so that it tells what was stored and not what a console query
    // still holds.
    QString situacao(int id) const {
        return base.scalar(QStringLiteral("select situacao from orbex_nfe.nota_fiscal where id_nota_fiscal = %1").arg(id)).toString();
    }

    // Members are built in this order and destroyed in reverse: the database comes before its
    // session, and both before the console that works on them.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    // The console is built by a lambda called on the spot, so the replaced print step is in place
    // before any test runs. That step captures the fixture and touches impressoes and
    // falhaImpressao, declared further down, only when a print is made.
    TF_eDoc* console = [this] {
        auto* c = ui::Create<TF_eDoc>(nullptr);
        c->imprimirPaginasLayout = [this](const report::PreparedReport& paginas, QPrinter& impressora) {
            // The failure is thrown before anything is recorded, so a failed print leaves no entry
            // in impressoes.
            if (falhaImpressao) throw report::EReportError(QStringLiteral("Não foi possível iniciar a impressão na impressora \"Epson\"."));
            // Only the texts of the first page are kept.
            impressoes.push_back({paginas.pageSize.size(QPageSize::Millimeter),
                                  impressora.pageLayout().pageSize().size(QPageSize::Millimeter), paginas.pageTexts(0)});
        };
        return c;
    }();
    std::vector<Impressao> impressoes;
    bool falhaImpressao = false;
    bool aindaAberta = false;
};

TEST_F(ImpressaoLayout, CinquentaNotasImpressasNaPaginaDoFormularioEMarcadasImpressas) {
    gravaModelo();
    // Fifty is the largest selection accepted; the refusal test goes one note over it.
    notas(50);
    // One confirmation answers for the whole run, and it takes the number of the first note.
    confirma({QStringLiteral("4001")});
    imprimeFaixa(1995901, 1995950);
    // An assertion that ends the test, because the checks below index the first and the fiftieth
    // print.
    ASSERT_EQ(impressoes.size(), 50u) << seam.Texts().join(u'\n').toStdString();
    for (const Impressao& i : impressoes) {
        EXPECT_EQ(i.paginaMm, QSizeF(180, 180));
        EXPECT_EQ(i.papelMm, QSizeF(180, 180));
    }
    // The total 1250.5 is spelled with its cents as 50/100. The item line joins the 3 packages
    // with the weight, and 12.345 comes out as 12,34, not 12,35.
    EXPECT_EQ(impressoes[0].textos,
              (QStringList{QStringLiteral("NF"), QStringLiteral("4001"),
                           QStringLiteral("MIL DOSCIENTOS CINCUENTA GUARANIES CON 50/100"),
                           QStringLiteral("3 UNID. PICANHA 12,34 KG.")}));
    // The fiftieth print is note 4050, so the run follows the order of the numbers.
    EXPECT_TRUE(impressoes[49].textos.contains(QStringLiteral("4050")));
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal where id_nota_fiscal between 1995901 and 1995950"
                                         " and situacao = 'A'")).toInt(), 50);
    // A run that goes well says nothing: the confirmation is its only dialog.
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'\n').toStdString();
}

TEST_F(ImpressaoLayout, SegundaEstacaoImprimindoAMesmaNotaNaoAImprimeDuasVezes) {
    gravaModelo();
    notas(2);
    confirma({QStringLiteral("4001")});
    // The other workstation prints note 4002 while this run prints 4001.
    testsupport::SegundaEstacao outra(
        base, {QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 1995902")});
    // Note 4001 being printed shows that the selection was accepted at its start, and that note
    // 4002 is refused at its own turn. A single check before the run would have let it be printed
    // again.
    imprime({1995901, 1995902});
    EXPECT_EQ(outra.Termina(), "");
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_TRUE(impressoes[0].textos.contains(QStringLiteral("4001")));
    // The refusal reads the same as for a note already out of typing when selected, and it does
    // not undo the note printed before it.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")});
    EXPECT_EQ(situacao(1995901), "A");
    // The stopped run must not leave its transaction open, where it could hold the notes against
    // the other workstation.
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(ImpressaoLayout, RecusasDaSelecaoNadaImprimem) {
    gravaModelo();
    // Ids 1995901 to 1995951 are in typing, and the next call adds 1995960 alone in "P". The range
    // of the second case therefore holds one existing note, and that of the third none.
    notas(51);
    notas(1, "P", 1995901, 60);
    struct Caso {
        const char* nome;
        int primeira;
        int ultima;
        const char* mensagem;
    } casos[] = {
        {"cinquenta e uma", 1995901, 1995951, "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
        {"uma em processamento", 1995959, 1995960, "Atenção! Somente é permitido imprimir Notas em Digitação!"},
        {"nenhuma", 1995970, 1995970, "Atenção! Selecione uma nota para prosseguir! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages pile up in the seam, so each case starts from an empty list and is compared
        // with exactly its own text.
        seam.messages.clear();
        imprimeFaixa(c.primeira, c.ultima);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_TRUE(impressoes.empty());
    // The refusals come before the number confirmation, so no form is shown; none is scripted here
    // either.
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(situacao(1995901), "D");
}

TEST_F(ImpressaoLayout, NumeroVazioOuErradoMantemAConfirmacaoAberta) {
    gravaModelo();
    notas(2);
    // The second answer is a real number of the selection, but of its second note. Only the first
    // note's number confirms the run, because that is the one that must match the form in the
    // printer.
    confirma({QString(), QStringLiteral("4.002"), QStringLiteral("abc")});
    imprime({1995901, 1995902});
    EXPECT_TRUE(aindaAberta);
    // The message quotes the text as it was typed, "4.002" with its point, beside the expected
    // 4001. The empty answer has a message of its own.
    EXPECT_EQ(seam.Texts(),
              (QStringList{QStringLiteral("É necessário informar o número da Nota!"),
                           QStringLiteral("O Número de Documento informado (4.002) não corresponde com a Sequencia correta de "
                                          "Numeração das Notas (4001). Por favor, verifique!"),
                           QStringLiteral("O Número de Documento informado (abc) não corresponde com a Sequencia correta de "
                                          "Numeração das Notas (4001). Por favor, verifique!")}));
    EXPECT_TRUE(impressoes.empty());
    EXPECT_EQ(situacao(1995901), "D");
    // The typed number as the plant writes it ("4.001") is the first note's.
    seam.messages.clear();
    confirma({QStringLiteral("4.001")});
    imprime({1995901, 1995902});
    // One right number releases both notes, with no second question for 4002.
    EXPECT_EQ(impressoes.size(), 2u);
    EXPECT_EQ(situacao(1995902), "A");
}

TEST_F(ImpressaoLayout, CategoriaSemLayoutParaARodadaDepoisDasJaImpressas) {
    gravaModelo();
    // The three notes differ in category only: the middle one has no layout, and the third would
    // print if the run got that far.
    notas(1);
    notas(1, "D", 1995902, 2);
    notas(1, "D", 1995901, 3);
    confirma({QStringLiteral("4001")});
    imprime({1995901, 1995902, 1995903});
    // Notes are printed and marked one by one, so the first keeps its print and its "A" when the
    // second stops the run. The third stays in typing although its category has a layout.
    EXPECT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Layout não cadastrado na Categoria SEM LAYOUT! Por favor, verifique!")});
    EXPECT_EQ(situacao(1995901), "A");
    EXPECT_EQ(situacao(1995902), "D");
    EXPECT_EQ(situacao(1995903), "D");
}

TEST_F(ImpressaoLayout, FalhaDaImpressaoChegaAoUsuarioENadaMarca) {
    gravaModelo();
    notas(1);
    falhaImpressao = true;
    confirma({QStringLiteral("4001")});
    // The error is not turned into a message inside the run; it leaves imprimirNotasLayout for the
    // caller to show.
    EXPECT_THROW(imprime({1995901}), report::EReportError);
    // The note has to stay in typing, or it would count as printed without a sheet and be refused
    // at the next try.
    EXPECT_EQ(situacao(1995901), "D");
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(ImpressaoLayout, ExtensoEmEspanholEIngles) {
    // The values hold the irregular forms: "UNO" alone but "VEINTIÚN" before "MIL", and "CIEN" for
    // an exact hundred. Cents appear only when there are some, always with two digits, as in
    // 05/100, and an amount below one starts with "CERO" or "ZERO".
    struct Caso {
        const char* valor;
        const char* espanhol;
        const char* ingles;
    } casos[] = {
        {"1", "UNO GUARANIES", "ONE GUARANIES"},
        {"21000", "VEINTIÚN MIL GUARANIES", "TWENTY-ONE THOUSAND GUARANIES"},
        {"100", "CIEN GUARANIES", "ONE HUNDRED GUARANIES"},
        {"31000", "TREINTA Y UN MIL GUARANIES", "THIRTY-ONE THOUSAND GUARANIES"},
        {"1234567.89", "UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE GUARANIES CON 89/100",
         "ONE MILLION TWO HUNDRED THIRTY-FOUR THOUSAND FIVE HUNDRED SIXTY-SEVEN GUARANIES AND 89/100"},
        {"0.05", "CERO GUARANIES CON 05/100", "ZERO GUARANIES AND 05/100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // The words come from functions of the database, not of the console. The value is written
        // into the SQL as a bare number, and 99591 is the currency row that SetUp provides.
        EXPECT_EQ(base.scalar(QStringLiteral("select orbex.extenso_espanhol(%1, 99591)").arg(QString::fromLatin1(c.valor))).toString(),
                  QString::fromUtf8(c.espanhol));
        EXPECT_EQ(base.scalar(QStringLiteral("select orbex.extenso_ingles(%1, 99591)").arg(QString::fromLatin1(c.valor))).toString(),
                  QString::fromUtf8(c.ingles));
    }
}

// ---- Documents of an invoice ----------------------------------------------------------------

TEST_F(ImpressaoLayout, DocumentosSomenteDeNotasAutorizadasOuEmContingencia) {
    notas(1, "A", 1995901, 1);
    notas(1, "D", 1995901, 2);
    notas(1, "P", 1995901, 3);
    // Form 4 is the EPEC one, so note 4003 is a contingency note in processing and its documents
    // may be printed before it is authorised.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set forma_emissao = 4 where id_nota_fiscal = 1995903"));
    struct Caso {
        const char* nome;
        std::vector<int> ids;
        const char* mensagem;
    } casos[] = {
        {"autorizada e EPEC em processamento", {1995901, 1995903}, nullptr},
        {"digitação normal", {1995901, 1995902}, "Não é permitido a impressão dos Documentos da(s) nota(s) 4002 pois somente é "
                                                "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                                "Contingência! "},
        {"nenhuma", {}, "Atenção! Selecione uma nota para prosseguir! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        LimpaClausulaIn(1);
        for (int id : c.ids) InsereClausulaIn(1, double(id));
        console->Q_NFeSelecionada.Close();
        console->Q_NFeSelecionada.Open();
        // A case without a message is one that must be accepted: nothing thrown and nothing said.
        if (c.mensagem == nullptr) {
            EXPECT_NO_THROW(console->verificaSelecaoAutorizada(console->Q_NFeSelecionada));
            EXPECT_TRUE(seam.messages.empty());
        } else {
            // After its message the check raises EAbort, so the code that called it stops there
            // and prints no document.
            EXPECT_THROW(console->verificaSelecaoAutorizada(console->Q_NFeSelecionada), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        }
    }
}

TEST_F(ImpressaoLayout, TextoDasDuplicatasPeloRamoERepresentante) {
    notas(1, "A");
    // The choice needs a chain of rows: the note points to the order, the order to the
    // representative, and the representative to the commission type with its composition. Both
    // representatives are created here, and the loop changes just the order's pointer and the
    // company's line of business.
    base.exec(QStringLiteral(
        "insert into orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) values (3, 'Marchant', 'M')"
        "  on conflict do nothing;"
        "insert into orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) values (1995901, 'Revenda', 'R');"
        "insert into orbex_fin.representante (codigo_representante, nome, id_tipo_comissao, id_entidade) values"
        "  (1995901, 'O próprio cliente', 1995901, 213), (1995902, 'Marchant da praça', 3, null);"
        "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (1995901, 1, now());"
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
        "  values (1995901, 1995901, 1, 26501, 1995901);"
        "update orbex_mat.nota_saida set sequencial_romaneio = 1995901, sequencial_pedido = 1995901"
        "  where sequencial_nota_saida = 1995901;"));
    abaNFe(1995901);
    struct Caso {
        const char* ramo;
        const char* representante;
        // Pointers to the console's own queries, so the expected text is the one each query holds
        // and is not copied into the test.
        db::Query* esperado;
    } casos[] = {
        {"LATI", "null", &console->Q_Impressao_Duplicata},
        {"FRIG", "null", &console->Q_Impressao_Duplicata_MetodoC},
        {"FRIG", "1995902", &console->Q_DuplicataSemTitulo},
        {"SOAP", "1995901", &console->Q_Duplicata_Marchant},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + " " + c.representante);
        // The representative is put in without quotes, so that "null" becomes an SQL null and not
        // a text.
        base.exec(QStringLiteral("update orbex_fis.empresa set ramo_atividade = '%1' where codigo_empresa = 1;"
                                 "update orbex_ven.pedido set codigo_representante = %2 where sequencial_pedido = 1995901;")
                      .arg(QString::fromLatin1(c.ramo), QString::fromLatin1(c.representante)));
        // Cleared before each run; otherwise a run that chose nothing would pass on the statement
        // left by the case before.
        console->sql_impressao_duplicata.clear();
        console->imprimirDocumentosNotas();
        EXPECT_EQ(console->sql_impressao_duplicata, c.esperado->SQL.join(u'\n'));
    }
}

TEST_F(ImpressaoLayout, DuplicatasPeloLayoutConfigurado) {
    // Note 4001 is collected by duplicate (collection kind "CA") and has one title.
    notas(1, "A");
    // The title reaches the note through the relation table, and the collection kind is set on the
    // outgoing note. Both are in place before abaNFe opens the query on the note.
    base.exec(QStringLiteral(
        "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) values (1995901, 'DUPLICATA', 'CA');"
        "update orbex_mat.nota_saida set id_especie_cobranca = 1995901 where sequencial_nota_saida = 1995901;"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,"
        "  data_vencimento, valor, codigo_cliente) values (1995901, 1, '4001/1', now(), now() + interval '30 days', 1250.5, 26501);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_nota_saida) values (1995901, 1995901, 1995901);"));
    abaNFe(1995901);
    // An empty query would leave no note to print documents for, and the cases below would fail
    // for a reason that has nothing to do with the layout.
    ASSERT_FALSE(console->Q_NFe.IsEmpty());
    struct Caso {
        const char* configurado;
        bool previa;
        QStringList mensagens;
    } casos[] = {
        {"padrao", true, {}},
        {"EX_IMPRESSAO_DUPLICATA_SOLMARIS", false, {QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!")}},
        {"Duplicata_Laser", false,
         {QStringLiteral("Layout de Duplicata (Duplicata_Laser) não homologado para o eDoc! Verifique os parametros de "
                         "configuração do sistema.")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.configurado);
        base.exec(QStringLiteral("update orbex.config_orbex set imprime_duplicata = '%1'").arg(QString::fromLatin1(c.configurado)));
        seam.messages.clear();
        seam.shownForms.clear();
        QStringList previa;
        // The preview is scripted only for the case that expects it, and it notes the name of the
        // form that came up.
        if (c.previa)
            seam.OnShowModal([&previa](QWidget& w) {
                previa << w.objectName();
                return int(ui::mrOk);
            });
        console->imprimirDocumentosNotas();
        EXPECT_EQ(seam.Texts(), c.mensagens);
        EXPECT_EQ(!previa.isEmpty(), c.previa) << previa.join(u',').toStdString();
        // The working lists 7, 8 and 9 have to be empty after each case, the two failing ones
        // included, or their keys would slip into the next print.
        EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.clausula_in where chave in (7, 8, 9)")).toInt(), 0);
        // The statement is still there to read in all three cases, and it takes its keys from list
        // 8.
        EXPECT_TRUE(console->sql_impressao_duplicata.contains(QStringLiteral("CHAVE = 8")));
    }
}

TEST_F(ImpressaoLayout, BoletosDeTitulosBaixadosSoAvisam) {
    // Note 4001 is collected by boleto; its only title is written off.
    notas(1, "A");
    // The write-off date is the one thing that sets this title apart from an open one: data_baixa
    // is filled, so no boleto is printed again from here.
    base.exec(QStringLiteral(
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,"
        "  data_vencimento, valor, codigo_cliente, data_baixa) values (1995901, 1, '4001/1', now(), now(), 1250.5, 26501, now());"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_nota_saida) values (1995901, 1995901, 1995901);"));
    abaNFe(1995901);
    console->imprimirDocumentosNotas();
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa "
                                                       "ser feito direto no programa de Títulos a Receber.")});
    EXPECT_TRUE(seam.shownForms.empty());
    // The panel's buttons came back.
    EXPECT_TRUE(console->btnDocumentosNota->isEnabled());
}

TEST_F(ImpressaoLayout, CancelamentoDeNotaNaoImpressaRecusadoEBotoesDeVolta) {
    notas(1, "D");
    abaNFe(1995901);
    // The click handler is called directly, without a sender. The note is in typing, so the
    // selection check refuses it and no cancellation form is shown.
    console->BtnCancelaFormularioClick(nullptr);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 4001 pois somente é "
                                                       "permitido o cancelamento de notas fiscais Autorizadas! ")});
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(situacao(1995901), "D");
    // The two buttons do not come back alike: after the refusal BtnCancelaIntegral is enabled and
    // BtnCancelaFormulario is not.
    EXPECT_TRUE(console->BtnCancelaIntegral->isEnabled());
    EXPECT_FALSE(console->BtnCancelaFormulario->isEnabled());
}

TEST_F(ImpressaoLayout, CertificadoComOsPadroesDaEmpresaEAPaginaDaRotinaConfigurada) {
    // Note 4001 issued ("I") with two items of one product and one of another.
    notas(1, "A");
    // Two situations are in play: the invoice is "A", while the outgoing note is set to "I", which
    // the certificate's data depend on, as the last step shows. The company's parameters ask for 4
    // copies and for the SIF number. The three items give two products, one of them in two rows.
    base.exec(QStringLiteral(
        "update orbex_mat.nota_saida set situacao = 'I', marca = 'MODELO' where sequencial_nota_saida = 1995901;"
        "update orbex_ven.parametros set vias_certificado = 4, informar_numero_sif = 1 where codigo_empresa = 1;"
        "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
        "  codigo_unidade_medida, quantidade, peso) values"
        "  (1995901, 1995901, 'DIANTEIRO BOVINO', 'KG', 10, 250.5), (1995902, 1995901, 'DIANTEIRO BOVINO', 'KG', 5, 120),"
        "  (1995903, 1995901, 'CUPIM BOVINO', 'KG', 2, 30.25);"));
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 1995901.0);
    console->Q_NFeSelecionada.Close();
    console->Q_NFeSelecionada.Open();
    {
        // The session's company, as the host sets it: the plant's SIF is its own.
        db::Query empresa(db::Data_Base());
        empresa.SQL = {QStringLiteral("call orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
    }
    auto* dialogo = ui::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
    // Frees the dialog when the test leaves its scope, also when the row-count assertion below
    // returns early.
    struct Libera {
        TF_Rel_Nota_Avulsa_Certificado_Inspecao* d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    // The dialog works on the console's selection through this pointer, so it is set before
    // FormShow fills in the defaults.
    dialogo->notaSelecionada = &console->Q_NFeSelecionada;
    dialogo->FormShow(nullptr);
    EXPECT_EQ(dialogo->edSerie->Text(), "1");
    EXPECT_EQ(dialogo->edGrau1->Text(), "0");
    EXPECT_EQ(dialogo->edGrau2->Text(), "GRAUS");
    // The 4 copies come from vias_certificado, set above for this company.
    EXPECT_EQ(dialogo->edVias->Text(), "4");
    EXPECT_EQ(dialogo->EdtSif->Text(), "1940");
    EXPECT_TRUE(dialogo->EdtSif->isVisibleTo(dialogo));

    struct Caso {
        const char* nome;
        int tipo;
        const char* rotinaGuia;
        const char* rotinaCertificado;
        // Zero lines mark the case refused before a page is chosen.
        int linhas;
        int colunas;
        const char* mensagem;
    } casos[] = {
        {"sem tipo", -1, "", "", 0, 0, "Informe o tipo de Documento para imprimir!"},
        {"guia de rotina listada", 0, "ex_impressao_guia_transito_ferrunda", "", 64, 160,
         "Não foi possível executar a impressão da(s) guia(s) de transito!"},
        {"certificado de rotina fora da lista", 1, "", "ex_impressao_certificado_sanitario_outra", 44, 142,
         "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        base.exec(QStringLiteral("update orbex.config_orbex set imprime_guia_transito = '%1', imprime_certificado_inspecao = '%2'")
                      .arg(QString::fromLatin1(c.rotinaGuia), QString::fromLatin1(c.rotinaCertificado)));
        dialogo->rgTipoDocumento->SetItemIndex(c.tipo);
        dialogo->B_VisualizaClick(dialogo->B_Visualiza);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        // Without a type there is no page to check; the message was the whole answer.
        if (c.linhas == 0) continue;
        EXPECT_EQ(dialogo->RDprint1.TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(dialogo->RDprint1.TamanhoQteColunas, c.colunas);
        // No blank job is left open or sent.
        EXPECT_FALSE(dialogo->RDprint1.Aberto());
    }
    // The report data the routine reads: one row per product, totals over the note.
    db::Query& dados = dialogo->Q_Relatorio;
    // The query still holds the data of the last case. The two rows of one product are joined,
    // which leaves two rows out of three items.
    ASSERT_EQ(dados.RecordCount(), 2);
    dados.First();
    // CUPIM comes first although it was inserted last.
    EXPECT_EQ(dados.FieldByName(QStringLiteral("DESCRICAO")).AsString(), "CUPIM BOVINO");
    dados.Next();
    // The joined row adds 250.5 and 120 to 370.5, and the quantities 10 and 5 to 15. PESO_TOTAL
    // covers the whole note: 370.5 plus 30.25 is 400.75, repeated on the product's row.
    EXPECT_EQ(dados.FieldByName(QStringLiteral("PESO")).AsFloat(), 370.5);
    EXPECT_EQ(dados.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 15);
    EXPECT_EQ(dados.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat(), 400.75);
    EXPECT_EQ(dados.FieldByName(QStringLiteral("NOTAS")).AsString(), "4001");
    EXPECT_EQ(dados.FieldByName(QStringLiteral("MARCA")).AsString(), "MODELO");
    EXPECT_EQ(dados.FieldByName(QStringLiteral("DESTINO")).AsString(), "Rio Verde - GO");

    // A note not issued has nothing to print.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 1995901"));
    seam.messages.clear();
    // The document type is still the one of the last case, so it is the lack of issued items that
    // stops the print. Here the message is followed by EAbort.
    EXPECT_THROW(dialogo->B_VisualizaClick(dialogo->B_Visualiza), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não há produtos para imprimir!")});
}

TEST_F(ImpressaoLayout, VoucherDaDevolucaoERecibosPendentes) {
    // Incoming note 1995905 returns goods of the client as a credit; list 1995901 holds
    // note 4001, whose client has an older note without its stub back.
    notas(1, "A");
    notas(1, "A", 1995901, 2);
    // Three occurrences point to the same incoming note, and one qualifies: the second is marked
    // as used, and the third has option "D" instead of "C". For the receipts, note 4002 is 20 days
    // old without a stub, past the limit of 15, while 4001 is of today and has its stub.
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
        "  forma_emissao, id_entidade_dest) values (1995905, 1, 7005, '1', 'NF', 'A', 1, 213);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, id_nota_fiscal)"
        "  values (1995905, 1, 7005, 1995905);"
        "insert into orbex_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data_ocorrencia, opcao_devolucao,"
        "  sequencial_nota_entrada, valor_voucher) values (1995901, date '2026-12-10', 'C', 1995905, 320.4),"
        "  (1995902, date '2026-12-11', 'C', 1995905, 99), (1995903, date '2026-12-12', 'D', 1995905, 10);"
        "update orbex_ven.boletim_ocorrencia_dev set voucher_utilizado = 1 where id_boletim_ocorrencia_dev = 1995902;"
        "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (1995901, 1, now());"
        "update orbex_mat.nota_saida set sequencial_romaneio = 1995901 where sequencial_nota_saida = 1995901;"
        "update orbex_mat.nota_saida set data_emissao = now() - interval '20 days', numero_canhoto = null"
        "  where sequencial_nota_saida = 1995902;"
        "update orbex_mat.nota_saida set data_emissao = now(), numero_canhoto = 'C-1'"
        "  where sequencial_nota_saida = 1995901;"
        "update orbex_ven.parametros set imprime_canhoto_pendente = 1, canhoto_pendente_dias = 15 where codigo_empresa = 1;"
        // The demo's own notes of the client are dated on fixed days: they count as
        // returned, so that whatever today is only note 4002 is pending.
        "update orbex_mat.nota_saida set numero_canhoto = 'DEMO' where codigo_cliente = 26501"
        "  and numero_canhoto is null and sequencial_nota_saida not in (1995901, 1995902);"));
    console->QVoucher.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(1995905);
    console->QVoucher.Open();
    // One row, the 320.4 credit; a used or non-credit occurrence let through would make it two or
    // more.
    ASSERT_EQ(console->QVoucher.RecordCount(), 1);
    // The voucher page is prepared from the open query, and 320.4 is written with a decimal comma
    // and two places.
    EXPECT_TRUE(report::prepareReport(console->ppVoucher).pageTexts(0).contains(QStringLiteral("320,40")));
    // List 14 carries the dispatch list, not the note. The report goes from there to the client of
    // note 4001 and on to that client's pending notes.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 1995901.0);
    console->Q_Relatorio.Open();
    ASSERT_EQ(console->Q_Relatorio.RecordCount(), 1);
    // Note 4002 is not on the list itself; it is found through the client it shares with 4001.
    EXPECT_EQ(console->Q_Relatorio.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger(), 4002);
    const QStringList pagina = report::prepareReport(console->ppRelatorio).pageTexts(0);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Relação de Canhotos Pendentes")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("4002")));
    // The days since the note was issued, from the 20-day interval set above.
    EXPECT_TRUE(pagina.contains(QStringLiteral("20")));
}

// ---- The template editor and the demo's road -------------------------------------------------

TEST_F(ImpressaoLayout, EditorPerguntaAntesDeFecharEGravaSoUmModeloLegivel) {
    auto* lista = ui::Create<TF_LayoutNotaFiscal>(nullptr);
    // Frees the list form at the end of the test, also when an assertion returns early.
    struct Libera {
        TF_LayoutNotaFiscal* l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->MainTable.Open();
    // The row to edit is the demo's own layout, not the one SetUp adds, so the editor opens on a
    // template already stored. The test ends here if it is missing.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), 995901.0));
    const QString novo = QString::fromUtf8(modelo());
    QStringList aoFechar;
    // The two handlers answer the forms in the order they are shown. This one is the detail form,
    // and its click opens the editor as a second dialog inside the first, which the next handler
    // drives.
    seam.OnShowModal([&](QWidget&) {
        F_LayoutNotaFiscalDetalhe->B_AbrirArquivo->Click();
        return int(ui::mrCancel);
    });
    seam.OnShowModal([&](QWidget& w) {
        auto& editor = dynamic_cast<TF_GeradorRelatorios&>(w);
        EXPECT_EQ(editor.Caption(), QStringLiteral("Gerador de Relatórios"));
        EXPECT_TRUE(editor.MemoLayout->Text().contains(QStringLiteral("RBpp_ItemNota")));
        // The edit runs inside a transaction, which the Yes at the end has to close.
        EXPECT_TRUE(db::Data_Base().InTransaction());
        // Untouched, it closes without a question.
        bool intocado = true;
        // The close question is called directly with a flag that the handler may turn to false to
        // keep the form open.
        editor.OnCloseQuery(&editor, intocado);
        aoFechar << (intocado && seam.messages.empty() ? QStringLiteral("fechou") : QStringLiteral("perguntou"));
        // A text the console cannot read: Yes keeps the editor open with the reason.
        editor.MemoLayout->SetText(QStringLiteral("{ \"format\": \"outro\" }"));
        // The answer is queued before the call, because the question is asked and answered inside
        // it.
        seam.AnswerMessage(ui::mrYes);
        // The flag starts as true before each call, so a false one can only come from the handler.
        bool fecha = true;
        // Two messages come out of this call: the question, and then the reason why the text
        // cannot be stored.
        editor.OnCloseQuery(&editor, fecha);
        aoFechar << (fecha ? QStringLiteral("fechou") : QStringLiteral("aberto"));
        // Cancel keeps it open; Yes stores the template.
        editor.MemoLayout->SetText(novo);
        seam.AnswerMessage(ui::mrCancel);
        fecha = true;
        editor.OnCloseQuery(&editor, fecha);
        aoFechar << (fecha ? QStringLiteral("fechou") : QStringLiteral("aberto"));
        seam.AnswerMessage(ui::mrYes);
        fecha = true;
        editor.OnCloseQuery(&editor, fecha);
        aoFechar << (fecha ? QStringLiteral("fechou") : QStringLiteral("aberto"));
        return int(ui::mrCancel);
    });
    // Starts the chain of dialogs; both handlers have run by the time it returns.
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(lista->MainTable);
    EXPECT_EQ(aoFechar, (QStringList{QStringLiteral("fechou"), QStringLiteral("aberto"), QStringLiteral("aberto"),
                                     QStringLiteral("fechou")}));
    // Four messages: the question and the reason for the unreadable text, the question answered
    // with Cancel and the question answered with Yes. The untouched close adds none.
    ASSERT_EQ(seam.messages.size(), 4u) << seam.Texts().join(u'\n').toStdString();
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Deseja salvar as alterações?"));
    EXPECT_EQ(seam.messages[0].buttons, unsigned(ui::mbYesNoCancel));
    EXPECT_EQ(seam.messages[2].text, QStringLiteral("Deseja salvar as alterações?"));
    // Both dialogs ended with Cancel, and still nothing is pending: it was the editor's Yes that
    // stored and committed the template.
    EXPECT_FALSE(db::Data_Base().InTransaction());
    // The stored bytes are read back as UTF-8 and must equal the typed text exactly, with no
    // reformatting on the way.
    EXPECT_EQ(base.scalar(QStringLiteral("select convert_from(layout, 'UTF8') from orbex_fis.layout_nota_fiscal"
                                         " where id_layout_nota_fiscal = 995901")).toString(),
              novo);
}

TEST_F(ImpressaoLayout, DemoFilialSemNFeImprimeAsNotasEmDigitacaoEADuplicataDaImpressa) {
    // List 14 names the demo's dispatch list, whose notes gerenciarRomaneio then shows in the
    // console.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 995901.0);
    // Every row of the grid is written, 1 for the notes asked for and 0 for the others, so a
    // second call also takes away the marks of the first.
    const auto marca = [](TF_eDoc& c, std::initializer_list<int> notas) {
        for (c.Q_Romaneio.First(); !c.Q_Romaneio.Eof(); c.Q_Romaneio.Next()) {
            const int id = c.Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            c.Q_Romaneio.Edit();
            c.Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(std::count(notas.begin(), notas.end(), id) ? 1 : 0);
            c.Q_Romaneio.Post();
        }
    };
    bool painel = false;
    // This handler drives the console itself, shown by gerenciarRomaneio. The clicks inside it
    // open two more dialogs, answered in order by the number confirmation and the preview scripted
    // below.
    seam.OnShowModal([&](QWidget& w) {
        auto& c = dynamic_cast<TF_eDoc&>(w);
        // isVisibleTo asks whether the panel would show within the console, which holds in a
        // headless run too. The result is kept and checked after the dialog has closed.
        painel = c.Pnl_Impressao->isVisibleTo(&c) && !c.Panel1->isVisibleTo(&c);
        marca(c, {995901, 995902});
        c.btnImprimeNota->Click();
        // By now the two notes have been printed. The mark moves to 995903, the note printed
        // earlier, so the documents are asked for that one alone.
        marca(c, {995903});
        c.btnDocumentosNota->Click();
        return int(ui::mrOk);
    });
    // Note 995901 carries number 1501 and is the first of the two marked, so its number confirms
    // both.
    confirma({QStringLiteral("1501")});
    QStringList previa;
    seam.OnShowModal([&](QWidget& w) {
        auto& p = dynamic_cast<TF_Preview&>(w);
        // The texts are copied while the preview is open, since the test looks at them after the
        // form has gone.
        previa = p.ppViewer1->report().pageTexts(0);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_TRUE(painel);
    ASSERT_EQ(impressoes.size(), 2u) << seam.Texts().join(u'\n').toStdString();
    EXPECT_TRUE(impressoes[0].textos.contains(QStringLiteral("1501")));
    // No gravaModelo here: the pages come from the layouts the demo itself stores, with its own
    // packages and weight in the item line.
    EXPECT_TRUE(impressoes[0].textos.contains(QStringLiteral("4 UNID. PICANHA BOVINA RESFRIADA 46,00 KG.")));
    EXPECT_TRUE(impressoes[1].textos.contains(QStringLiteral("1502")));
    EXPECT_EQ(situacao(995901), "A");
    EXPECT_EQ(situacao(995902), "A");
    // Title 1500/1 belongs to the note printed earlier and not to 1501 or 1502, so the preview
    // followed the second marking.
    EXPECT_TRUE(previa.contains(QStringLiteral("1500/1"))) << previa.join(u'|').toStdString();
    EXPECT_TRUE(previa.contains(QStringLiteral("DUPLICATA")));
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'\n').toStdString();
}

}  // namespace
