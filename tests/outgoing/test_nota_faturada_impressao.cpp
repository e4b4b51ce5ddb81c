// The numbering and printing of a shipping list's invoices apart from the list, on a
// small fixture (fresh clone, headless).
//
// Fixture: companies 902 "Frigorífico Aurora" (FRIG, Rio Verde - GO) and 903 "Agro
// Serrana" (AGRI); categories 99701 "VENDA SEM NF" (no fiscal validity, series "1",
// species "DSV") and 99702 "VENDA" (series "1", species "NF"); customer 99701 "Mercado
// Bom Preço"; carrier 99701 "Transportes Rápido Sul"; shipping list 99701 (plate
// "ABC-1D23" of "GO"); orders 99701 and 99702 on it; invoices 99711 (number 501, no
// fiscal validity, two items, one sold by the litre), 99712 (502, order 99702) and
// 99713 (503, cancelled), all of company 902; the order 99701's title "PV99701-1" of
// 1.234,56 and an advance "AD99701" of 100,00. The list's tests add the login's employee
// row and company 902's sales parameters; the demo's test walks list 997301 of company
// 9973 (db/demo/99_notas_faturadas_documento.sql).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/outgoing/NotaFaturadaDocumento.h"
#include "src/outgoing/NotaFaturadaImpressao.h"
#include "src/outgoing/U_Faturamento_Mensagem.h"
#include "src/outgoing/U_Numero_Nota.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using namespace outgoing;
using testsupport::TestDatabase;

// RetZero and RetRec fill on the left, with zeros and with blanks; RetSpace fills on the right and
// is the only one that cuts: "1234567" to 5 stays whole in the first two and becomes "12345" in
// the third. Lengths count characters, not bytes: "Ação" to 6 gets two fillers although it already
// takes six bytes in UTF-8.
TEST(TextosImpressao, PreenchemECortamComoAsRotinasEsperam) {
    struct Caso {
        const char* texto;
        int quant;
        const char* zero;
        const char* rec;
        const char* space;
    } casos[] = {
        {"12", 5, "00012", "   12", "12   "},
        {"12345", 5, "12345", "12345", "12345"},
        {"1234567", 5, "1234567", "1234567", "12345"},
        {"", 3, "000", "   ", "   "},
        {"Ação", 6, "00Ação", "  Ação", "Ação  "},
        {"ab", 0, "ab", "ab", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(RetZero(texto, c.quant), QString::fromUtf8(c.zero));
        EXPECT_EQ(RetRec(texto, c.quant), QString::fromUtf8(c.rec));
        EXPECT_EQ(RetSpace(texto, c.quant), QString::fromUtf8(c.space));
    }
    // A negative count writes nothing, just like zero. Each line end is CR and LF, so 3 gives six
    // characters.
    for (const int linhas : {-1, 0, 3}) {
        QString saida;
        QTextStream arquivo(&saida);
        pula_linha(arquivo, linhas);
        arquivo.flush();
        EXPECT_EQ(saida, QStringLiteral("\r\n").repeated(std::max(linhas, 0))) << linhas;
    }
}

// Builds one row of the list with the fields the selection rules read. The defaults are an
// ordinary sale: one title, operation "V", country "55", fiscal validity. Examples of the order
// key: 99711 gives 99701, 99713 gives 99702, and 5 gives 1005.
NotaSelecionada nota(double chave, const char* situacao, int semValidade = 0, double titulos = 1, const char* operacao = "V",
                     const char* pais = "55") {
    NotaSelecionada n;
    n.sequencialNotaSaida = chave;
    // The fixture's invoices stand on its orders; the others on an order of their own.
    n.sequencialPedido = chave == 99711 ? 99701 : chave > 99711 ? 99702 : chave + 1000;
    n.descricaoSituacao = QString::fromUtf8(situacao);
    n.geraDocSemValidadeFiscal = semValidade;
    n.codigoPais = QString::fromLatin1(pais);
    n.operacaoPedido = QString::fromLatin1(operacao);
    n.existeTitulo = titulos;
    return n;
}

TEST(SelecaoNotas, ChavesNFeDocumentoEConferenciaPorEmpresaEAmbiente) {
    // Each row departs from the ordinary one in what it is meant to test: 2 and 4 have no fiscal
    // validity, 3 is cancelled, 4 is denied, 5 has no title, 6 is another operation and 7 another
    // country. Rows 3 and 4 appear in none of the results below.
    const std::vector<NotaSelecionada> selecao = {
        nota(1, "Gerada"),         nota(2, "Impressa", 1),         nota(3, "Cancelada"),
        nota(4, "Denegada", 1),    nota(5, "Gerada", 0, 0),        nota(6, "Gerada", 0, 2, "B"),
        nota(7, "Gerada", 0, 1, "V", "595"),
    };
    // A packing company gets its keys under chave0, another company as the texts of clausulaIn.
    // Only with NF-e in use and environment 1 does row 2 leave the NF-e list and ask for the
    // simplified document; for the other company it then goes to chave0 as well. Only packing
    // companies check values, and only for rows 1 and 2: 5 has no title, 6 has operation "B" and 7
    // has country "595".
    struct Caso {
        const char* nome;
        bool frigorifico;
        int utilizaNfe, ambiente;
        std::vector<double> chave0;
        QStringList clausulaIn;
        std::vector<double> nfe;
        bool documento;
        std::vector<double> conferir;
    } casos[] = {
        {"frigorifico sem NF-e", true, 0, 2, {1, 2, 5, 6, 7}, {}, {}, false, {1, 2}},
        {"frigorifico em homologacao", true, 1, 2, {1, 2, 5, 6, 7}, {}, {1, 2, 5, 6, 7}, false, {1, 2}},
        {"frigorifico em producao", true, 1, 1, {1, 2, 5, 6, 7}, {}, {1, 5, 6, 7}, true, {1, 2}},
        {"outra empresa sem NF-e", false, 0, 1, {}, {"1", "2", "5", "6", "7"}, {}, false, {}},
        {"outra empresa em producao", false, 1, 1, {2}, {"1", "2", "5", "6", "7"}, {1, 5, 6, 7}, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ContextoImpressaoNotas contexto;
        contexto.frigorifico = c.frigorifico;
        contexto.utilizaNfe = c.utilizaNfe;
        contexto.tipoAmbiente = c.ambiente;
        const SelecaoNotas s = SelecionaNotas(selecao, contexto);
        EXPECT_EQ(s.chave0, c.chave0);
        EXPECT_EQ(s.clausulaIn, c.clausulaIn);
        EXPECT_EQ(s.notasNFe, c.nfe);
        EXPECT_EQ(s.documentoSemValidade, c.documento);
        std::vector<double> conferir;
        // conferir holds pointers to selected rows, so the keys are copied out for the comparison.
        for (const NotaSelecionada* n : s.conferir) conferir.push_back(n->sequencialNotaSaida);
        EXPECT_EQ(conferir, c.conferir);
    }
}

// Runs the print and the duplicates as functions, without the list form. The members from
// clausula_in to v_aux take the place of the list's fields, and the counters record which
// hand-offs were made.
class NotaFaturadaImpressao : public ::testing::Test {
protected:
    void SetUp() override {
        // The amounts are chosen to disagree: order 99701 is invoiced at 1.234,56, while its title
        // of 1.234,56 and the advance of 100,00 add up to 1.334,56. The title is tied to the order
        // alone and the advance to invoice 99711 too. Tests that do not want the divergence panel
        // set the advance to zero.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, endereco, numero, bairro, cidade, uf,"
            "  cep, fone, fax, home_page, id_pais) values"
            "  (902, 'Frigorífico Aurora Ltda', 'FRIG', 'Rodovia GO-174', 'km 8', 'Distrito Industrial', 'Rio Verde', 'GO',"
            "   '75900-000', '(64) 3620-1000', '(64) 3620-1001', 'www.aurora.example', 1058),"
            "  (903, 'Agro Serrana', 'AGRI', 'Av. Central', '100', 'Centro', 'Jataí', 'GO', '75800-000', null, null, null, 1058);"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal, serie,"
            "  especie, operacao) values (99701, 'VENDA SEM NF', 1, '1', 'DSV', 'V'), (99702, 'VENDA', 0, '1', 'NF', 'V');"
            "insert into orbex_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, endereco, numero, bairro,"
            "  cidade, cep, uf, fone) values (99701, 'Mercado Bom Preço', '11.222.333/0001-44', '10.111.222-3',"
            "  'Rua das Palmeiras', '45', 'Jardim América', 'Goiânia', '74000-000', 'GO', '(62) 3000-4000');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, razao_social, cgc, uf, inscricao_estadual, endereco,"
            "  cidade) values (99701, 'Transportes Rápido Sul', '22.333.444/0001-55', 'GO', '10.222.333-4', 'Rua do Porto 7',"
            "  'Anápolis');"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, uf_placa)"
            "  values (99701, 902, date '2026-03-02', 'ABC-1D23', 'GO');"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, codigo_cliente,"
            "  sequencial_romaneio, sequencial_categoria_pedido) values"
            "  (99701, 99701, 902, date '2026-03-01', 99701, 99701, 99701),"
            "  (99702, 99702, 902, date '2026-03-01', 99701, 99701, 99702);"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento,"
            "  codigo_unidade_medida) values (99701, 99701, 'Picanha', 'PICANHA BOVINA RESFRIADA', 'KG'),"
            "  (99702, 99702, 'Óleo', 'ÓLEO DE SOJA', 'lt');"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,"
            "  data_saida, codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido,"
            "  sequencial_transportadora, tipo_frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, marca,"
            "  peso_bruto, peso_liquido, origem, situacao) values"
            "  (99711, 902, 501, '1', 'DSV', date '2026-03-02', date '2026-03-03', 99701, 99701, 99701, 99701, 99701, 'F',"
            "   1234.56, 1234.56, 12, 'CAIXAS', 'AURORA', 130.5, 120.25, 'R', 'G'),"
            "  (99712, 902, 502, '1', 'NF', date '2026-03-02', date '2026-03-02', 99701, 99702, 99701, 99702, 99701, 'C',"
            "   500, 500, 1, 'CAIXAS', 'AURORA', 20, 18, 'R', 'G'),"
            "  (99713, 902, 503, '1', 'NF', date '2026-03-02', date '2026-03-02', 99701, 99702, 99701, 99702, 99701, 'C',"
            "   80, 80, 1, 'CAIXAS', 'AURORA', 5, 4, 'R', 'C');"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,"
            "  peso, valor_unitario, codigo_unidade_medida) values"
            "  (99721, 99711, 99701, 4, 19.75, 58.9, 'KG'), (99722, 99711, 99702, 10, 9.2, 7.1, 'lt');"
            "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,"
            "  data_vencimento, valor, desconto, titulo_adiantamento) values"
            "  (99731, 902, 'PV99701-1', date '2026-03-02', date '2026-04-01', 1234.56, 0, 0),"
            "  (99732, 902, 'AD99701', date '2026-03-02', date '2026-03-02', 100, 0, 1);"
            "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
            "  sequencial_pedido, sequencial_nota_saida) values (99731, 99731, 99701, null), (99732, 99732, 99701, 99711);"));
        sessao = base.openSession();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
    }

    QVariant escalar(const QString& sql) const { return base.scalar(sql); }
    // The session's ORBEX.CLAUSULA_IN rows of a key (the table is private to it).
    std::vector<double> chaves(int chave) const {
        // Has to run on sessao, since another session would find its own rows and not these. The
        // order by key keeps the comparisons free of the order of insertion.
        db::Query q(*sessao);
        q.SQL = {QStringLiteral("SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :chave ORDER BY NUMERO")};
        q.ParamByName(QStringLiteral("chave")).SetAsInteger(chave);
        q.Open();
        std::vector<double> r;
        for (; !q.Eof(); q.Next()) r.push_back(q.FieldByName(QStringLiteral("NUMERO")).AsFloat());
        return r;
    }

    // Series "1" and species "NF" are those of invoices 502 and 503, which the proposed form
    // number is counted from. Any controla other than zero is meant to bring up the number dialog.
    ContextoImpressaoNotas contexto(bool frigorifico, int utilizaNfe, int ambiente, double controla) const {
        ContextoImpressaoNotas c;
        c.frigorifico = frigorifico;
        c.utilizaNfe = utilizaNfe;
        c.tipoAmbiente = ambiente;
        c.controlaFormulario = controla;
        c.empresa = 902;
        c.serieCategoria = QStringLiteral("1");
        c.especieCategoria = QStringLiteral("NF");
        return c;
    }

    // One hand-off to the NF-e generation with its arguments as they arrived.
    struct Chamada {
        TNronf notas;
        int quantidade = -1;
        QString tipo;
        double numeroInicial = 0;
        int funcao = 0;
    };

    // The print with its hand-offs recorded.
    bool imprime(const std::vector<NotaSelecionada>& selecao, const ContextoImpressaoNotas& c, bool atualSelecionada = true) {
        // Nothing is generated or shown here: the actions only record that they were called, so
        // the tests look at the decisions of ImprimeNotasFaturadas alone.
        AcoesImpressaoNotas acoes;
        acoes.geraNFe = [this](TNronf& n, int q, const QString& t, double i, int f) { nfe.push_back({n, q, t, i, f}); };
        acoes.mostraDocumentoSemValidade = [this] { ++documentos; };
        acoes.rotina = [this] { ++rotinas; };
        // The state is built over the fixture's members. What the print leaves in them can
        // therefore be read after the call, and carries over to the next call of the same test.
        EstadoListaImpressao estado{clausula_in, numero_nota_inicial, v_numero_aux, v_aux};
        return ImprimeNotasFaturadas(*sessao, selecao, atualSelecionada, c, estado, acoes, [this] { ++focos; });
    }

    // The form-number dialog answered with a typed text and OK or Cancel.
    void respondeNumero(const QString& texto, bool ok = true) {
        // The handler runs later, inside the print, so it captures its arguments by value.
        seam.OnShowModal([texto, ok](QWidget& w) {
            auto& d = dynamic_cast<TF_Numero_Nota&>(w);
            // The proposed number is read before the typed one replaces it. It goes to a static
            // member, which the handler reaches without capturing the fixture.
            proposto = d.NumEdit1->Value();
            // Both the text and the number are set, as typing in the edit would leave them. An
            // empty text stands for an edit the user has emptied.
            d.NumEdit1->SetText(texto);
            d.NumEdit1->SetNumber(db::StrToFloat(texto));
            if (ok)
                d.B_OK->Click();
            else
                d.B_Cancela->Click();
            return ok ? ui::mrOk : ui::mrCancel;
        });
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    // A mark left by an earlier print. It must survive a refused one.
    QString clausula_in = QStringLiteral("antiga");
    double numero_nota_inicial = 0;
    double v_numero_aux = 0;
    QString v_aux;
    std::vector<Chamada> nfe;
    int documentos = 0;
    int rotinas = 0;
    int focos = 0;
    static inline double proposto = 0;
};

// The current row is outside the selection in both passes, and the second shows that having
// selected rows does not make up for it.
TEST_F(NotaFaturadaImpressao, SemSelecaoOuComALinhaAtualForaDelaNadaSeImprime) {
    for (const bool comLinhas : {false, true}) {
        SCOPED_TRACE(comLinhas);
        seam.messages.clear();
        std::vector<NotaSelecionada> selecao;
        if (comLinhas) selecao = {nota(99712, "Gerada", 0, 0)};
        EXPECT_FALSE(imprime(selecao, contexto(true, 0, 2, 0), false));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
    }
    // One return of the focus for each refusal, as the counter is not reset between the passes.
    EXPECT_EQ(focos, 2);
    EXPECT_EQ(rotinas, 0);
    // The refusal comes before the selection is written anywhere, so the mark is still there.
    EXPECT_EQ(clausula_in, QStringLiteral("antiga"));
}

// With travar 0 the panel asks and either button may be pressed; with travar 1 the question and
// the Yes button are gone, and the remaining button is renamed and moved from 320 to 240.
TEST_F(NotaFaturadaImpressao, PedidoDivergenteMostraOPainelNosDoisModos) {
    // Order 99701: invoice 1.234,56 against titles 1.334,56 (the advance counts).
    struct Caso {
        const char* nome;
        int travar;
        bool sim;  // the answer
        bool imprime;
        const char* segundo;
        const char* botao;
        ui::TColor cor;
        int esquerda;
    } casos[] = {
        {"continua", 0, true, true, "com o valor do Título (R$ 1.334,56)! Deseja continuar?", "&Não", ui::clRed, 320},
        {"desiste", 0, false, false, "com o valor do Título (R$ 1.334,56)! Deseja continuar?", "&Não", ui::clRed, 320},
        {"travado", 1, false, false, "com o valor do Título (R$ 1.334,56)!", "&Sair", ui::clBlack, 240},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rotinas = 0;
        // Capturing the case by reference is enough here, because the handler runs inside the
        // print of the same pass.
        seam.OnShowModal([&c](QWidget& w) {
            auto& m = dynamic_cast<TF_Faturamento_Mensagem&>(w);
            EXPECT_EQ(m.BorderStyle(), ui::bsNone);
            EXPECT_EQ(m.Label1->Caption(), QStringLiteral("O Valor do Pedido 99701 (R$ 1.234,56) não confere "));
            EXPECT_EQ(m.Label2->Caption(), QString::fromUtf8(c.segundo));
            EXPECT_EQ(m.B_Sim->Visible(), c.travar == 0);
            EXPECT_EQ(m.B_Nao->Caption(), QString::fromUtf8(c.botao));
            EXPECT_EQ(m.B_Nao->FontColor(), c.cor);
            EXPECT_EQ(m.B_Nao->Left(), c.esquerda);
            // The locked panel is left with the Enter key instead of a click, which covers its
            // keyboard handling. The key is passed as a variable, so the handler can be given it
            // by reference.
            if (c.travar == 1) {
                int enter = ui::VK_RETURN;
                m.FormKeyDown(&m, enter, {});
            } else if (c.sim) {
                m.B_Sim->Click();
            } else {
                m.B_Nao->Click();
            }
            // Every path returns mrCancel, even the one that goes on to print. The decision must
            // therefore come from the button pressed and not from the modal result.
            return ui::mrCancel;
        });
        ContextoImpressaoNotas ctx = contexto(true, 0, 2, 0);
        ctx.travarFatValorDivergente = c.travar;
        EXPECT_EQ(imprime({nota(99711, "Gerada", 1, 2)}, ctx), c.imprime);
        // The printing routine runs once when the user goes on, and not at all when he gives up or
        // the panel is locked.
        EXPECT_EQ(rotinas, c.imprime ? 1 : 0);
        ASSERT_FALSE(seam.shownForms.empty());
        EXPECT_EQ(seam.shownForms.back(), QStringLiteral("F_Faturamento_Mensagem"));
    }
    // The same order with titles that match shows nothing.
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set valor = 0 where sequencial_titulo_receber = 99732"));
    // No answer is queued for the call below. With the advance at zero both sides are 1.234,56,
    // and an empty list of forms proves that the panel stayed away.
    seam.shownForms.clear();
    EXPECT_TRUE(imprime({nota(99711, "Gerada", 1, 2)}, contexto(true, 0, 2, 0)));
    EXPECT_TRUE(seam.shownForms.empty());
}

TEST_F(NotaFaturadaImpressao, NumeroDoFormularioPropostoConfirmadoERecusado) {
    // The company's last form is 740, far from the invoices' own numbers, so the proposal shows
    // which of the two sources was used.
    base.exec(QStringLiteral("insert into orbex_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (902, 740)"));
    // Packing companies: the highest of the category's series and species (502, 503) + 1.
    respondeNumero(QStringLiteral("504"));
    EXPECT_TRUE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(true, 0, 2, 1)));
    // 503 + 1. The cancelled invoice 503 still counts, while 501 belongs to another species and
    // does not.
    EXPECT_EQ(proposto, 504);
    EXPECT_EQ(v_numero_aux, 504);
    EXPECT_EQ(numero_nota_inicial, 504);
    EXPECT_EQ(rotinas, 1);
    // The typed number equals the proposal, so there is no question.
    EXPECT_TRUE(seam.messages.empty());

    // Other companies: the company's last form + 1; another number asks, No stops.
    respondeNumero(QStringLiteral("745"));
    seam.AnswerMessage(ui::mrNo);
    EXPECT_FALSE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(false, 0, 2, 1)));
    // 740 + 1, from the company's sequence and not from the invoices.
    EXPECT_EQ(proposto, 741);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("A última Nota de Saída impressa foi a 741\r\nConfirma a Impressão da Nota de número: 745?"));
    // Still the one run of the first print: No stops before the routine.
    EXPECT_EQ(rotinas, 1);

    // Yes prints on the typed number.
    respondeNumero(QStringLiteral("745"));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_TRUE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(false, 0, 2, 1)));
    EXPECT_EQ(numero_nota_inicial, 745);
    // The text typed is kept beside the number.
    EXPECT_EQ(v_aux, QStringLiteral("745"));
    EXPECT_EQ(rotinas, 2);

    // A number a packing company's invoice already has.
    seam.messages.clear();
    respondeNumero(QStringLiteral("502"));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_FALSE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(true, 0, 2, 1)));
    // 502 differs from the proposed 504, so the question comes first and is answered Yes. The
    // check for a number already taken follows it, which is why the error is the second message.
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"));
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Error);

    // An emptied edit is no number.
    seam.messages.clear();
    // The empty edit is refused at once. The single warning shows that neither the question nor
    // the check for a taken number was reached.
    respondeNumero(QString());
    EXPECT_FALSE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(true, 0, 2, 1)));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Número Inválido!"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);

    // Cancel prints nothing and asks nothing.
    seam.messages.clear();
    respondeNumero(QStringLiteral("999"), false);
    EXPECT_FALSE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(true, 0, 2, 1)));
    EXPECT_TRUE(seam.messages.empty());
    // The typed text reaches v_aux even on Cancel, so v_aux alone does not tell that a print took
    // place.
    EXPECT_EQ(v_aux, QStringLiteral("999"));
    EXPECT_EQ(rotinas, 2);

    // Without form control there is no dialog.
    seam.shownForms.clear();
    // No answer is queued: with control 0 the dialog must not open.
    EXPECT_TRUE(imprime({nota(99712, "Gerada", 0, 0)}, contexto(true, 0, 2, 0)));
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(rotinas, 3);
}

TEST_F(NotaFaturadaImpressao, NFeRecebeAsNotasValidasONumeroInicialEOTipoF) {
    // Without this the order of 99711 would open the divergence panel, for which this test has no
    // answer.
    base.exec(QStringLiteral("update orbex_fin.titulo_receber set valor = 0 where sequencial_titulo_receber = 99732"));
    const std::vector<NotaSelecionada> selecao = {nota(99711, "Gerada", 1, 2), nota(99712, "Gerada", 0, 0),
                                                  nota(99713, "Cancelada", 0, 0)};
    // In production 99711 has no fiscal validity, so it goes to the simplified document, 99712
    // goes to the NF-e and the printing routine is not run. In environment 2 both go to the NF-e
    // and the routine runs instead of the document. The initial number is -1 unless the number
    // dialog supplied one. The cancelled 99713 drops out everywhere.
    struct Caso {
        const char* nome;
        int ambiente;
        double controla;
        const char* digitado;
        TNronf notas;
        double inicial;
        int documentos, rotinas;
    } casos[] = {
        {"producao sem controle", 1, 0, nullptr, {99712}, -1, 1, 0},
        {"producao com controle", 1, 1, "900", {99712}, 900, 1, 0},
        {"homologacao", 2, 0, nullptr, {99711, 99712}, -1, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The records are cleared before each pass so that each case counts only its own
        // hand-offs.
        nfe.clear();
        documentos = rotinas = 0;
        if (c.digitado) respondeNumero(QString::fromLatin1(c.digitado));
        EXPECT_TRUE(imprime(selecao, contexto(true, 1, c.ambiente, c.controla)));
        ASSERT_EQ(nfe.size(), 1u);
        EXPECT_EQ(nfe[0].notas, c.notas);
        EXPECT_EQ(nfe[0].quantidade, static_cast<int>(c.notas.size()));
        EXPECT_EQ(nfe[0].tipo, QStringLiteral("F"));
        EXPECT_EQ(nfe[0].numeroInicial, c.inicial);
        EXPECT_EQ(nfe[0].funcao, 1);
        EXPECT_EQ(documentos, c.documentos);
        EXPECT_EQ(rotinas, c.rotinas);
        // The keys of both valid invoices are stored whichever of them the NF-e receives.
        EXPECT_EQ(chaves(0), (std::vector<double>{99711, 99712}));
    }
    // In production the proposed number is the NF-e generator's.
    respondeNumero(QStringLiteral("1"));
    imprime(selecao, contexto(true, 1, 1, 1));
    // The generator is asked again after the print, so the comparison holds only while proposing a
    // number does not use it up.
    EXPECT_EQ(proposto, escalar(QStringLiteral("select orbex_mat.gerar_numero_nfe(902, 'NS')")).toDouble());
}

TEST_F(NotaFaturadaImpressao, DocumentoSemValorFiscalEmPdfEAsNotasImpressasDepois) {
    // Enough items to run the invoice onto a second page.
    base.exec(QStringLiteral(
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,"
        "  peso, valor_unitario, codigo_unidade_medida)"
        " select 99800 + n, 99711, 99701, 1, 1, 1, 'KG' from generate_series(1, 60) n;"
        "update orbex_mat.nota_saida set sequencial_categoria_pedido = 99701 where sequencial_nota_saida = 99712;"));
    // The document takes its invoices from key 0 of the session, so the test fills it by hand, as
    // the print would. 99713 is put in on purpose: it is cancelled, and its category has fiscal
    // validity.
    LimpaClausulaIn(0);
    for (const double chave : {99711.0, 99712.0, 99713.0}) InsereClausulaIn(0, chave);
    base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_categoria_pedido = 99702 where sequencial_nota_saida = 99713"));
    // The folder and the PDF in it are removed when the object goes out of scope.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("doc.pdf"));
    TR_Nota_Faturada_Documento documento(*sessao);
    const int paginas = documento.ExportaPdf(pdf);
    const QStringList texto = reporttest::pdfPages(pdf);
    // The count the export returns must be that of the file itself.
    ASSERT_EQ(texto.size(), paginas);
    // At least two pages for 99711, which now has 62 items, and one for 99712, which starts on a
    // new page.
    ASSERT_GE(paginas, 3);
    // The heading is checked on each page, so that a continuation page cannot come without the
    // notice or the company.
    for (const QString& pagina : texto) {
        EXPECT_TRUE(pagina.contains(QStringLiteral("DOCUMENTO SEM VALOR FISCAL")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Frigorífico Aurora Ltda")));
    }
    const QString primeira = texto.front();
    // The amount of an item follows its unit. The meat is sold by weight: 19,75 x 58,90 =
    // 1.163,275, shown as 1.163,28. The oil is sold by the litre, so its quantity counts and not
    // its weight of 9,2: 10,00 x 7,10 = 71,00.
    for (const char* t : {"No.", "00000501", "Série", "CEP 75900-000 - Rio Verde - GO", "Fone (64) 3620-1000", "Fax (64) 3620-1001",
                          "AD99701", "100,00", "Site www.aurora.example", "Destinatário", "Mercado Bom Preço", "11.222.333/0001-44", "02/03/2026",
                          "03/03/2026", "Fatura", "PV99701-1", "01/04/2026", "1.234,56", "Dados do Produto",
                          "PICANHA BOVINA RESFRIADA", "19,75", "58,90", "1.163,28", "ÓLEO DE SOJA", "10,00", "71,00"}) {
        EXPECT_TRUE(primeira.contains(QString::fromUtf8(t))) << t;
    }
    // The first invoice's last page carries its carrier; the second invoice starts a page.
    const QString todo = texto.join(QLatin1Char('\f'));
    for (const char* t : {"Valor Total de Produtos", "Transportador / Volumes Transportados", "Transportes Rápido Sul",
                          "2 - Destinatário", "1 - Emitente", "ABC-1D23", "AURORA", "130,50", "120,25", "00000502"}) {
        EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t;
    }
    // The cancelled invoice yields no page although its key was in the selection.
    EXPECT_FALSE(todo.contains(QStringLiteral("00000503")));
    EXPECT_TRUE(texto.back().contains(QStringLiteral("00000502")));
    // Writing the PDF is enough to mark the invoices as printed. The cancelled one keeps its
    // situation.
    EXPECT_EQ(escalar(QStringLiteral("select string_agg(situacao, ',' order by sequencial_nota_saida) from orbex_mat.nota_saida"
                                     " where sequencial_nota_saida between 99711 and 99713"))
                  .toString(),
              QStringLiteral("I,I,C"));
}

// The invoices always go to key 1. A packing company gets them under key 0 as well, another
// company as the text of clausula_in. The second case also shows that key 0 left by the first is
// emptied.
TEST_F(NotaFaturadaImpressao, DuplicatasEntregamASelecaoAsChavesEAsDeclaracoes) {
    struct Caso {
        bool frigorifico;
        std::vector<double> chave0;
        const char* clausula;
    } casos[] = {{true, {99711, 99712}, ""}, {false, {}, "99711,99712"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.frigorifico);
        // Starts as true so that the reset can be seen.
        bool verificou = true;
        std::vector<double> chave1Vista;
        // The keys are read inside the routine, because that is when a real one needs them.
        const bool ok = ImprimeDuplicatasFaturadas({99711, 99712}, c.frigorifico, clausula_in, verificou, [&] {
            chave1Vista = chaves(1);
            return true;
        });
        EXPECT_TRUE(ok);
        EXPECT_FALSE(verificou);
        EXPECT_EQ(chave1Vista, (std::vector<double>{99711, 99712}));
        EXPECT_EQ(chaves(0), c.chave0);
        EXPECT_EQ(clausula_in, QString::fromLatin1(c.clausula));
    }
    bool verificou = true;
    // The routine would answer true, so the false result shows that it was not run. This refused
    // call also leaves key 1 as it was, and the statements below depend on the two invoices still
    // being there.
    EXPECT_FALSE(ImprimeDuplicatasFaturadas({}, true, clausula_in, verificou, [] { return true; }));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !")});

    // The statements with the routine's selection of the invoices appended.
    base.exec(QStringLiteral(
        "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat, tipo) values"
        "  (99701, 'Duplicata', 'O', 'CA');"
        "update orbex_fin.titulo_receber set id_especie_cobranca = 99701, data_vencimento_original = date '2026-03-30';"
        "insert into orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
        "  values (99701, 99701, '30/60');"
        "insert into orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias)"
        "  values (99701, 99701, 30), (99702, 99701, 60);"
        "update orbex_ven.pedido set sequencial_condicao_pagamento = 99701;"));
    // The titles show 30/03/2026, the original due date, and not the 01/04 or 02/03 they were
    // created with. Without titles, the dates are counted from the issue on 02/03/2026: 30 days
    // give 01/04 and 60 days give 01/05, each row with the full value of the invoice.
    struct Declaracao {
        const char* nome;
        QStringList sql;
        const char* esperado;  // number, due date and value of each row
    } declaracoes[] = {
        {"simples", SqlImpressaoDuplicata(), "AD99701 30/03/2026 100,00|PV99701-1 30/03/2026 1.234,56"},
        {"metodo C", SqlImpressaoDuplicataMetodoC(), "AD99701 30/03/2026 100,00|PV99701-1 30/03/2026 1.234,56"},
        {"sem titulo", SqlDuplicataSemTitulo(), "501 01/04/2026 1.234,56|501 01/05/2026 1.234,56|502 01/04/2026 500,00|502 01/05/2026 500,00"},
        {"marchant", SqlDuplicataMarchant(), "501-1 30/03/2026 1.234,56|501-1 30/03/2026 1.234,56"},
    };
    for (const Declaracao& d : declaracoes) {
        SCOPED_TRACE(d.nome);
        db::Query q(*sessao);
        q.SQL = d.sql;
        // The statements have to end inside a WHERE, so that a condition beginning with AND can
        // follow. ORDER BY 3, 4 goes by position, so the order of their columns matters too.
        q.SQL << QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)")
              << QStringLiteral(" ORDER BY 3, 4");
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QLatin1Char(' ') +
                          q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                          QLatin1Char(' ') + db::FormatFloat(QStringLiteral("#,##0.00"), q.FieldByName(QStringLiteral("VALOR")).AsFloat());
        EXPECT_EQ(linhas.join(QLatin1Char('|')), QString::fromUtf8(d.esperado));
        // Read after the loop has reached the end, so it relies on the query still standing on its
        // last row.
        EXPECT_EQ(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Mercado Bom Preço"));
    }
}

TEST_F(NotaFaturadaImpressao, FinalizacaoNumeraNotaTitulosESequencia) {
    base.exec(QStringLiteral(
        "insert into orbex_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, tipo_entidade, tipo, documento,"
        "  valor, sequencial_nota_saida) values (99701, 1, 7, 'FG', 'X', 10, 99711);"));
    // No sequence row exists for company 902 yet, so the call has to create it. In the title, what
    // stands before the hyphen is replaced and the suffix kept: PV99701-1 becomes 8801-1. The
    // advance keeps its number.
    Q_Atualiza_Nota(*sessao, 8801, 99711, 99701, 902);
    EXPECT_EQ(escalar(QStringLiteral("select situacao || '/' || serie || '/' || nota_saida from orbex_mat.nota_saida"
                                     " where sequencial_nota_saida = 99711")).toString(),
              QStringLiteral("I/1/8801"));
    EXPECT_EQ(escalar(QStringLiteral("select string_agg(numero_titulo, ',' order by sequencial_titulo_receber)"
                                     " from orbex_fin.titulo_receber")).toString(),
              QStringLiteral("8801-1,AD99701"));
    EXPECT_EQ(escalar(QStringLiteral("select sequencia_nota from orbex_mat.nota_saida_sequencia where codigo_empresa = 902")).toDouble(),
              8801);
    EXPECT_FALSE(escalar(QStringLiteral("select data_impressao_nota from orbex_ven.pedido where sequencial_pedido = 99701")).isNull());

    // This variant also writes the series and the species. It renumbers the advance too, which
    // becomes 8802 without a suffix, as well as the document in the current account.
    Q_Atualiza_NotaC(*sessao, 8802, 99711, 99701, 902, QStringLiteral("2"), QStringLiteral("NFE"));
    EXPECT_EQ(escalar(QStringLiteral("select serie || '/' || especie || '/' || nota_saida from orbex_mat.nota_saida"
                                     " where sequencial_nota_saida = 99711")).toString(),
              QStringLiteral("2/NFE/8802"));
    EXPECT_EQ(escalar(QStringLiteral("select string_agg(numero_titulo, ',' order by sequencial_titulo_receber)"
                                     " from orbex_fin.titulo_receber")).toString(),
              QStringLiteral("8802-1,8802"));
    EXPECT_EQ(escalar(QStringLiteral("select documento from orbex_ven.conta_corrente_entidade")).toString(), QStringLiteral("8802"));

    // Renumbers the titles only. The sequence must stay at 8802.
    Q_Atualiza_Titulo(*sessao, 8803, 99711, 99701);
    EXPECT_EQ(escalar(QStringLiteral("select string_agg(numero_titulo, ',' order by sequencial_titulo_receber)"
                                     " from orbex_fin.titulo_receber")).toString(),
              QStringLiteral("8803-1,8803"));
    EXPECT_EQ(escalar(QStringLiteral("select sequencia_nota from orbex_mat.nota_saida_sequencia")).toDouble(), 8802);

    // A number of the range that another invoice has (502, series "1", species "NF").
    try {
        Q_Atualiza_NotaC(*sessao, 502, 99711, 99701, 902, QStringLiteral("1"), QStringLiteral("NF"));
        // Reached only if the taken number raised no error.
        ADD_FAILURE() << "o número 502 foi aceito";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Já existe uma Nota com o número 502 na série 1!"));
    }
    // The refusal leaves the invoice, and the sequence below, as the 8802 call wrote them.
    EXPECT_EQ(escalar(QStringLiteral("select serie || '/' || especie || '/' || nota_saida from orbex_mat.nota_saida"
                                     " where sequencial_nota_saida = 99711")).toString(),
              QStringLiteral("2/NFE/8802"));
    EXPECT_EQ(escalar(QStringLiteral("select sequencia_nota from orbex_mat.nota_saida_sequencia")).toDouble(), 8802);
}

// The list's buttons on the fixture's shipping list: what a registered routine
// receives, the messages without one, the boletos' form and the hidden list of the
// manual invoices.
class NotaFaturadaLista : public NotaFaturadaImpressao {
protected:
    // The plant comes first, then the current shipping list, and the form last, since the form
    // shows the list that is current when it opens.
    void SetUp() override {
        NotaFaturadaImpressao::SetUp();
        // NF-e is off, so a click leads to the registered routine. The advance is set to zero to
        // keep the divergence panel from opening during the clicks.
        base.exec(QStringLiteral(
            "insert into orbex_rh.funcionario (codigo_funcionario, nome, username, codigo_empresa, cancelar_pedido,"
            "  alterar_nota_saida) values (99701, 'Operador', 'OPERADOR', 902, 1, 1);"
            "insert into orbex_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, travar_fat_valor_divergente)"
            "  values (902, 0, 2, 0);"
            "update orbex_fin.titulo_receber set valor = 0 where sequencial_titulo_receber = 99732;"));
        RomaneioCorrente.Carrega(*sessao, 99701);
        lista = ui::Create<TF_Nota_Faturada>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        // The routines capture variables of the test by reference, and the register outlives the
        // test, so they have to go. The loop also runs after tests that registered nothing, so
        // removing an unknown name must do no harm.
        for (const char* r : {"ex_teste_nota", "ex_teste_duplicata"}) RemoveRotinaImpressao(QString::fromLatin1(r));
        // The list goes before the shipping list it shows, and the database last.
        lista->Free();
        RomaneioCorrente.Limpa();
        NotaFaturadaImpressao::TearDown();
    }
    void seleciona(std::initializer_list<double> notas) {
        for (const double n : notas) {
            // Locate also moves the current row, so the last key given is both current and
            // selected, as the print requires. A failed ASSERT leaves only this helper, and the
            // test goes on.
            ASSERT_TRUE(lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), n));
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    // A refused click ends in EAbort after its message, so it is swallowed here and the tests look
    // at the message. Any other exception still reaches the test.
    void clica(ui::TSpeedButton* botao) {
        try {
            botao->Click();
        } catch (const db::EAbort&) {
        }
    }
    TF_Nota_Faturada* lista = nullptr;
};

TEST_F(NotaFaturadaLista, RotinasDeNotasEDuplicatasRecebemALista) {
    // Without a routine, or with a name the module does not register.
    for (const char* nome : {"", "ex_nao_registrada"}) {
        SCOPED_TRACE(nome);
        base.exec(QStringLiteral("update orbex.config_orbex set imprime_nota_saida = '%1', imprime_duplicata = '%1'")
                      .arg(QString::fromLatin1(nome)));
        seleciona({99711, 99712});
        seam.messages.clear();
        clica(lista->b_imprime_nota);
        // The selection is made anew for the second click instead of relying on the first print
        // having left it.
        seleciona({99711, 99712});
        clica(lista->b_imprime_duplicata);
        // One message for each button. An empty name and an unknown one are reported alike, so the
        // user gets a message in both cases.
        ASSERT_EQ(seam.messages.size(), 2u);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
        EXPECT_EQ(seam.messages[1].text, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    }

    // Registered routines get the list with the selection under its keys.
    base.exec(QStringLiteral("update orbex.config_orbex set imprime_nota_saida = ' ex_teste_nota ',"
                             " imprime_duplicata = 'ex_teste_duplicata'"));
    TF_Nota_Faturada* recebida = nullptr;
    std::vector<double> chave0, chave1;
    // The configured name has a blank on each side and this one has none, so the lookup must trim
    // it.
    RegistraRotinaImpressao(QStringLiteral("ex_teste_nota"), std::function<TRotinaImpressaoNotaFaturada>([&](TF_Nota_Faturada& l) {
        recebida = &l;
        chave0 = chaves(0);
    }));
    RegistraRotinaImpressao(QStringLiteral("ex_teste_duplicata"),
                            std::function<TRotinaImpressaoNotaFaturada>([&](TF_Nota_Faturada& l) {
                                recebida = &l;
                                chave1 = chaves(1);
                            }));
    seam.messages.clear();
    seleciona({99711, 99712, 99713});
    clica(lista->b_imprime_nota);
    EXPECT_EQ(recebida, lista);
    // The cancelled 99713 was selected too, but the invoice print leaves it out. The duplicates
    // below keep it.
    EXPECT_EQ(chave0, (std::vector<double>{99711, 99712}));
    // Cleared so that the second click has to set it again.
    recebida = nullptr;
    lista->VerificouCondEspeciais = true;
    seleciona({99711, 99712, 99713});
    clica(lista->b_imprime_duplicata);
    EXPECT_EQ(recebida, lista);
    EXPECT_EQ(chave1, (std::vector<double>{99711, 99712, 99713}));
    EXPECT_FALSE(lista->VerificouCondEspeciais);
    EXPECT_TRUE(seam.messages.empty());
    // The packing company's list keeps the method-C statement, the header's in sql_impressao.
    EXPECT_EQ(lista->sql_impressao_duplicata, lista->Q_Impressao_Duplicata_MetodoC.SQLText());
    EXPECT_TRUE(lista->sql_impressao.contains(QStringLiteral("FROM ORBEX_MAT.NOTA_SAIDA NS")));
}

TEST_F(NotaFaturadaLista, BoletosAbremOFormularioDoRomaneio) {
    lista->clausula_in = QStringLiteral("99711");
    TF_Nota_Faturada_Detalhe_Impressao* formulario = nullptr;
    QStringList notas;
    seam.OnShowModal([&](QWidget& w) {
        // A cast of the pointer gives null for any other form, which fails the check after the
        // click instead of throwing inside the handler.
        formulario = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao*>(&w);
        if (formulario) {
            EXPECT_EQ(formulario->Empresa, 902);
            // The parameters are checked while the form is open. Afterwards the pointer is only
            // compared with null, since the form may be gone.
            EXPECT_EQ(formulario->Q_Nota.ParamByName(QStringLiteral("romaneio")).AsFloat(), 99701);
            EXPECT_EQ(formulario->Q_Indice.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(), 99701);
            EXPECT_EQ(formulario->Q_Indice.ParamByName(QStringLiteral("nota")).AsString(), QStringLiteral("F"));
            EXPECT_EQ(formulario->Q_Indice.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(), 0);
        }
        return int(ui::mrCancel);
    });
    clica(lista->b_imprime_boleto);
    EXPECT_NE(formulario, nullptr);
    // The value set at the start is gone, so a filter left by an earlier print does not carry over
    // to the boletos.
    EXPECT_TRUE(lista->clausula_in.isEmpty());
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_Nota_Faturada_Detalhe_Impressao")});
}

// The demo's shipping list 997301 of company 9973 (NF-e in production, a category
// without fiscal validity): the print previews the simplified document and leaves both
// invoices printed; no invoice goes to the NF-e text.
TEST(NotaFaturadaDemo, RomaneioSemValorFiscalVisualizaODocumentoEImprimeAsNotas) {
    TestDatabase base(TestDatabase::Template::Demo);
    // Without form control no number is asked, which leaves the preview as the only form to
    // expect.
    base.exec(QStringLiteral("update orbex.config_orbex set controla_formulario = 0"));
    auto sessao = base.openSession();
    {
        // The company is set on the session before the list is created. The inner block closes the
        // query before the rest of the test uses the session.
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(9973)")};
        empresa.ExecSQL();
    }
    ui::ScriptedSeam seam;
    ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 997301));
    auto* lista = ui::Create<TF_Nota_Faturada>(nullptr);
    lista->Show();
    lista->b_seleciona_todos->Click();
    EXPECT_EQ(lista->DBGrid1->SelectedRowsCount(), 2);
    lista->b_imprime_nota->Click();
    // The whole list is compared: the preview alone, with no divergence panel and no number
    // dialog.
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_Preview")});
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(situacao, ',' order by sequencial_nota_saida) from orbex_mat.nota_saida"
                                         " where sequencial_romaneio = 997301"))
                  .toString(),
              QStringLiteral("I,I"));
    // Read from the list's own query, so the list must have read the invoices again after the
    // print.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("Impressa"));
    lista->Free();
    RomaneioCorrente.Limpa();
}

}  // namespace
