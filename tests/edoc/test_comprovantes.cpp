// The delivery receipts and the stub list of the console's shipping-list tab, on a clone
// of the demo plant, headless with the scripted seam; the reports are caught as prepared
// pages and written to PDF, read back with pdftotext:
//
//   page groups  13 items: one group "1 de 1" with the totals; 14 items: two groups, the
//                first with the continuation marker and without totals; two copies each
//   height       a receipt of 3 lines ends where one of 13 lines ends
//   footer       the "RECIBO" when the company prints it; the traceability on a new page
//   stubs        the access key as Code 128 bars, read back by zbarimg
//   listing      a note in typing issued normally stops the print and is named; one in
//                contingency and a cancelled one print; no option chosen in the dialog

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/expedicao/U_eDoc_Impressao_Comprovantes.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// One report caught by the console's output hook. Its pages are laid out at capture time, so the
// tests can inspect them after the console has moved on; visualiza tells a preview from a direct
// print.
struct Impresso {
    QString nome;
    report::PreparedReport paginas;
    bool visualiza;
};

// The key depends on numero alone, so nota() can store it and the stub test can rebuild the same
// text to compare. The number is padded to nine digits: 5811 enters as 000005811.
QString chaveAcesso(int numero) {
    return QStringLiteral("5026121122233300018155001%1" "1" "%2").arg(numero, 9, 10, QLatin1Char('0')).arg(numero, 9, 10, QLatin1Char('0'));
}

// Each test inserts its notes with nota(), prints through imprime() or imprimeTudo(), and then
// reads what the hook left in impressos. The notes must be in the database before the print, since
// the console is opened inside imprime().
class Comprovantes : public ::testing::Test {
protected:
    void SetUp() override {
        console = ui::Create<TF_eDoc>(nullptr);
        // The hook takes the place of printer and preview. The layout arrives by reference, so it
        // is prepared here and only the result is kept.
        console->saidaComprovantes = [this](report::ReportLayout& r, bool visualiza) {
            impressos.push_back({r.name, report::prepareReport(r), visualiza});
        };
        // Shipping list 995811 is the one every note of nota() points to. The receipt parameter
        // starts switched on; the test that wants no "RECIBO" has to set it to 0 itself.
        base.exec(QStringLiteral(
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo)"
            "  values (995811, 1, now(), 'ABC1D23');"
            "update orbex_ven.parametros set imprime_recibo_pgto_entrega = 1 where codigo_empresa = 1;"));
    }
    // This runs before the fixture's members are destroyed, so the console goes while the seam,
    // the manager and the database session still exist.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // One note of the shipping list with its order and `itens` lines of 10 kg at 5,00.
    void nota(int n, int itens, const char* situacao = "A", int forma = 1) {
        // The order, the electronic note and the outgoing invoice share one id: n = 1 gives 995811
        // with document number 5811. Each line is worth 50, so 13 items total 650. Item ids are
        // the note id times 100 plus the line, 99581101 onwards, which keeps notes apart up to 99
        // lines. The creation time moves on by n seconds, giving the notes distinct times in the
        // order of n.
        base.exec(QStringLiteral(
                      "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                      "  sequencial_romaneio) values (%1, %2, 1, 26501, 995811);"
                      "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                      "  situacao, forma_emissao, valor_total, data_criacao, chave_acesso, id_entidade_dest, nome_dest,"
                      "  data_emissao) values (%1, 1, %2, '1', 'NFE', '%3', %4, 50 * %5, now() + %6 * interval '1 second',"
                      "  '%7', 213, 'Cliente Demo', current_date);"
                      "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,"
                      "  id_nota_fiscal, sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida, data_emissao,"
                      "  valor_total) values (%1, 1, %2, '1', 'NFE', %1, 995811, %1, 26501, current_date, current_date,"
                      "  50 * %5);"
                      "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                      "  sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida)"
                      "  select %1 * 100 + g, %1, (select min(sequencial_produto) from orbex_ven.produto), 1, 10, 5, 'KG'"
                      "    from generate_series(1, %5) g;")
                      .arg(995810 + n)
                      .arg(5810 + n)
                      .arg(QLatin1String(situacao))
                      .arg(forma)
                      .arg(itens)
                      .arg(n)
                      .arg(chaveAcesso(5810 + n)));
    }

    // The shipping list's notes ticked, "Comprovantes" pressed, the dialog answered.
    void imprime(const std::function<void(TF_eDoc_Impressao_Comprovantes&)>& escolha) {
        // Both answers are scripted before any window opens. This first one plays the user in the
        // console; pressing btnComprovante opens the options dialog, which the second one answers,
        // and the log lines are copied once that click has returned.
        seam.OnShowModal([this](QWidget&) {
            console->b_SelecionarTodos->click();
            console->btnComprovante->click();
            for (const auto& l : console->RichProgresso->Lines()) log << l.text;
            return int(ui::mrOk);
        });
        // The cast to a reference throws if the second modal window is not the options dialog, so
        // a wrong window cannot pass unnoticed.
        seam.OnShowModal([escolha](QWidget& w) {
            auto& dialogo = dynamic_cast<TF_eDoc_Impressao_Comprovantes&>(w);
            escolha(dialogo);
            // A choice that leaves the dialog without a result is turned into a cancel, so the
            // scripted call ends with a definite answer.
            return dialogo.ModalResult() == ui::mrNone ? int(ui::mrCancel) : dialogo.ModalResult();
        });
        // The shipping list is handed over before the console is opened on it. gerenciarRomaneio()
        // shows the window modally, so the handlers above do their work inside this call.
        InsereClausulaIn(14, 995811.0);
        console->gerenciarRomaneio();
    }
    // Prints with the check boxes as the dialog opens them. Both the receipts and the stubs are on
    // then, which is why RegraDaListagem expects two reports from one call.
    void imprimeTudo() {
        imprime([](TF_eDoc_Impressao_Comprovantes& d) { d.B_Imprime->click(); });
    }

    // The counter gives each export its own file, r1.pdf, r2.pdf and so on. If pdftotext cannot
    // run, the result is an empty string and the failure shows up in the callers' page counts.
    QString texto(const report::PreparedReport& r) {
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("r%1.pdf").arg(++arquivos));
        report::exportPdf(r, arquivo);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The text of each page, one entry per page (pdftotext parts pages with form feeds).
    QStringList paginas(const report::PreparedReport& r) {
        // pdftotext also ends the last page with a form feed, which leaves an empty piece after
        // the split. Without dropping it, every page count would be one too high.
        QStringList lista = texto(r).split(u'\f');
        if (!lista.isEmpty() && lista.last().trimmed().isEmpty()) lista.removeLast();
        // Runs of blanks and line breaks shrink to one space, so a search such as "RECIBO
        // Recebemos de " also matches text laid out over two lines.
        for (QString& p : lista) p = p.simplified();
        return lista;
    }
    // Where an item of this text stands on the page, in points from the top.
    static QList<double> alturas(const report::PreparedReport& r, int pagina, const QString& texto) {
        // Only items whose whole text equals the argument count. A label printed once per copy
        // therefore gives two heights, in the order of the page's items; pagina counts from zero.
        QList<double> ys;
        for (const auto& item : r.pages[size_t(pagina)].items)
            if (item.text == texto) ys << item.rect.top();
        return ys;
    }
    // Returns the first report of that name, or null if none was caught, so callers assert on it
    // first. The pointer goes into impressos and is valid only until that vector is changed.
    const Impresso* relatorio(const char* nome) const {
        for (const auto& i : impressos)
            if (i.nome == QLatin1String(nome)) return &i;
        return nullptr;
    }

    // The declaration order matters: the session and the manager are built from base, and members
    // are destroyed in reverse order, so base must stay ahead of them.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    std::vector<Impresso> impressos;
    QStringList log;
    QTemporaryDir pasta;
    int arquivos = 0;
};

TEST_F(Comprovantes, TrezeItensUmGrupoQuatorzeDoisComVias) {
    nota(1, 13);
    nota(2, 14);
    imprimeTudo();
    const Impresso* r = relatorio("ppComprovante");
    ASSERT_NE(r, nullptr) << seam.Texts().join(u'\n').toStdString();
    EXPECT_FALSE(r->visualiza);
    const QStringList p = paginas(r->paginas);
    // One page per page group: the note of 13 items, then the two groups of 14.
    ASSERT_EQ(p.size(), 3) << p.join(QStringLiteral("\n----\n")).toStdString();
    // One row per expected page. Invoice 5812 fills two pages, and only its last group carries
    // totals.
    const struct {
        const char* documento;
        const char* grupo;
        bool totais;
    } esperado[] = {{"NFE 5811", "1 de 1", true}, {"NFE 5812", "1 de 2", false}, {"NFE 5812", "2 de 2", true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString& pagina = p[i];
        // Each page holds two copies of the same group, so whatever belongs to a copy is found
        // twice.
        EXPECT_EQ(pagina.count(QLatin1String(esperado[i].documento)), 2) << pagina.toStdString();
        EXPECT_EQ(pagina.count(QLatin1String(esperado[i].grupo)), 2);
        EXPECT_LT(pagina.indexOf(QStringLiteral("1a. Via")), pagina.indexOf(QStringLiteral("2a. Via")));
        EXPECT_EQ(pagina.count(QStringLiteral("Itens:")), esperado[i].totais ? 2 : 0);
        // QString::count also counts overlapping matches, so the marker has to be exactly fifteen
        // dots in each copy; a single run of sixteen would already count as two.
        EXPECT_EQ(pagina.count(QStringLiteral("...............")), esperado[i].totais ? 0 : 2);
        EXPECT_TRUE(pagina.contains(QStringLiteral("RECIBO Recebemos de ")));
    }
    // The totals of the whole invoice on its last group: 14 lines of 10 kg at 5,00.
    EXPECT_TRUE(p[2].contains(QStringLiteral("Itens: 14"))) << p[2].toStdString();
    EXPECT_TRUE(p[2].contains(QStringLiteral("140,000")));
    EXPECT_TRUE(p[2].contains(QStringLiteral("700,00")));
    EXPECT_TRUE(p[2].contains(QStringLiteral("a importância de R$ 700,00")));
    // Page 0 is the invoice of 13 items: 13 x 50,00 = 650,00.
    EXPECT_TRUE(p[0].contains(QStringLiteral("a importância de R$ 650,00")));
}

TEST_F(Comprovantes, TodoComprovanteTemAAlturaDeTrezeLinhas) {
    nota(1, 3);
    nota(2, 13);
    imprimeTudo();
    const Impresso* r = relatorio("ppComprovante");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->paginas.pageCount(), 2);
    // This label serves as the ruler: it stands once in each copy, so equal heights on both pages
    // mean that the short item list takes as much room as the full one.
    const QString caixa = QStringLiteral("Transportadora/Entregador");
    const QList<double> curto = alturas(r->paginas, 0, caixa);
    const QList<double> longo = alturas(r->paginas, 1, caixa);
    ASSERT_EQ(curto.size(), 2);
    ASSERT_EQ(longo.size(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(curto[i], longo[i], 0.01);
    // And the second copy starts where the first one's body is 13 lines high.
    EXPECT_GT(curto[1] - curto[0], 13 * 1.8954 * 72 / 13);
}

TEST_F(Comprovantes, RastreabilidadeEmPaginaPropriaSemRecibo) {
    nota(1, 2);
    // The traceability row hangs on order 995811, the one nota(1, 2) has just made; another n
    // would need another order here.
    base.exec(QStringLiteral(
        "update orbex_ven.parametros set imp_rastreab_comprov_entrega = 1 where codigo_empresa = 1;"
        "insert into orbex_ven.rastreabilidade_item_pedido (id_rastreabilidade_item_pedido, sequencial_pedido, especie,"
        "  sequencia_abate, data_abate, quantidade, codigo_produto, descricao_produto, peso_lote, valor_unitario)"
        "  values (1, 995811, 'BOVINO', 412, current_date - 3, 2, 1001, 'Traseiro', 120.5, 19.9)"));
    imprimeTudo();
    const Impresso* r = relatorio("ppComprovante");
    ASSERT_NE(r, nullptr);
    const QStringList p = paginas(r->paginas);
    // Two items fit in one group, so the second page can only come from the traceability.
    ASSERT_EQ(p.size(), 2) << p.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("RECIBO")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("Comprovante de entrega de mercadorias")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Comprovante de entrega de mercadorias")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("BOVINO")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("2.397,95")));  // 120,5 kg x 19,90
    EXPECT_FALSE(p[1].contains(QStringLiteral("RECIBO")));
}

TEST_F(Comprovantes, SemRastreabilidadeOReciboSegueOParametro) {
    nota(1, 2);
    // Overrides the value set in SetUp, and must come before the print.
    base.exec(QStringLiteral("update orbex_ven.parametros set imprime_recibo_pgto_entrega = 0 where codigo_empresa = 1"));
    imprimeTudo();
    const Impresso* r = relatorio("ppComprovante");
    ASSERT_NE(r, nullptr);
    const QStringList p = paginas(r->paginas);
    ASSERT_EQ(p.size(), 1);
    EXPECT_FALSE(p[0].contains(QStringLiteral("RECIBO")));
}

TEST_F(Comprovantes, CanhotosComAChaveEmCode128) {
    nota(1, 1);
    nota(2, 1);
    // Unticking the receipts leaves the stubs as the only report, and the preview button is what
    // makes visualiza true.
    imprime([](TF_eDoc_Impressao_Comprovantes& d) {
        d.cbxComprovanteEntrega->SetChecked(false);
        d.B_Visualiza->click();
    });
    ASSERT_EQ(impressos.size(), 1u);
    const Impresso& r = impressos[0];
    EXPECT_EQ(r.nome, QStringLiteral("ppCanhotos"));
    EXPECT_TRUE(r.visualiza);
    const QString t = paginas(r.paginas).join(u' ');
    for (const char* rotulo : {"Relação de Canhotos", "DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "NF-e",
                               "CNPJ:", "PEDIDO:", "SÉRIE : 1", "No. 5811", "No. 5812"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(rotulo))) << rotulo;
    QStringList barras;
    // The text of a barcode item is compared before any image is made, so a wrong key can be told
    // from bars that do not read.
    for (const auto& item : r.paginas.pages[0].items)
        if (item.kind == report::ItemKind::Barcode) barras << item.text;
    EXPECT_EQ(barras, (QStringList{chaveAcesso(5811), chaveAcesso(5812)}));
    // The bars read back as the keys.
    const QString imagem = QDir(pasta.path()).filePath(QStringLiteral("canhotos.png"));
    ASSERT_TRUE(report::renderPageImage(r.paginas, 0, 300).save(imagem));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), imagem});
    zbar.waitForFinished(60000);
    QStringList lidas = QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The decoder need not report the bars from top to bottom. The expected keys are already in
    // ascending order, so only the decoded list is sorted.
    lidas.sort();
    EXPECT_EQ(lidas, (QStringList{chaveAcesso(5811), chaveAcesso(5812)}));
}

TEST_F(Comprovantes, RegraDaListagem) {
    // Situation "A" or "C" is enough to print; "D" prints with emission form 4 and is held back
    // with form 1.
    const struct {
        const char* nome;
        const char* situacao;
        int forma;
        bool imprime;
    } casos[] = {
        {"autorizada", "A", 1, true},
        {"cancelada", "C", 1, true},
        {"em digitação em contingência", "D", 4, true},
        {"em digitação normal", "D", 1, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the notes of the previous case, items first and orders last, and keeps the
        // shipping list. Otherwise "select all" would tick them again.
        base.exec(QStringLiteral("delete from orbex_ven.item_saida_produto where id_item_saida_produto > 99581000;"
                                 "delete from orbex_mat.nota_saida where sequencial_nota_saida > 995810;"
                                 "delete from orbex_nfe.nota_fiscal where id_nota_fiscal > 995810;"
                                 "delete from orbex_ven.pedido where sequencial_pedido > 995810;"));
        // An authorised note goes along with the one under test, so the blocked case shows that a
        // single refused note stops the whole print.
        nota(++n, 2, "A", 1);
        nota(++n, 2, c.situacao, c.forma);
        impressos.clear();
        seam.messages.clear();
        // Each case gets a new console. The hook belongs to the console object, so it has to be
        // set again on the new one.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
        console = ui::Create<TF_eDoc>(nullptr);
        console->saidaComprovantes = [this](report::ReportLayout& r, bool visualiza) {
            impressos.push_back({r.name, report::prepareReport(r), visualiza});
        };
        if (c.imprime) {
            imprimeTudo();
            EXPECT_EQ(impressos.size(), 2u);
        } else {
            // Only the console is answered here, because the print is expected to stop before the
            // options dialog opens; imprime() would script a second answer.
            seam.OnShowModal([this](QWidget&) {
                console->b_SelecionarTodos->click();
                console->btnComprovante->click();
                return int(ui::mrOk);
            });
            InsereClausulaIn(14, 995811.0);
            console->gerenciarRomaneio();
            EXPECT_TRUE(impressos.empty());
            // The message must match as a whole and names only the refused note. In the last case
            // n is 8, so it lists 5818 and not the authorised 5817.
            EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Os Documentos %1 não serão impressos pois não se encontram "
                                                             "Autorizados, Cancelados ou Emitidos em Contingência!\r"
                                                             "Nenhum Documento Selecionado foi impresso!")
                                                  .arg(5810 + n)))
                << seam.Texts().join(u'\n').toStdString();
        }
    }
}

TEST_F(Comprovantes, DialogoSemOpcaoAvisaENaoImprime) {
    nota(1, 1);
    // With both boxes off, the print button has nothing to produce: the test expects the warning
    // and no call to the output hook.
    imprime([](TF_eDoc_Impressao_Comprovantes& d) {
        d.cbxComprovanteEntrega->SetChecked(false);
        d.cbxRelacaoCanhotos->SetChecked(false);
        d.B_Imprime->click();
    });
    EXPECT_TRUE(impressos.empty());
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Não foi selecionado uma opção para impressão!")));
}

}  // namespace
