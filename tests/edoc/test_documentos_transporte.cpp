// The transport documents of CT-e on a clone of the demo plant (db/demo/98_cte.sql and
// 98_transporte_documentos.sql), against the stand-in e-doc manager, headless with the
// scripted seam; files printed and opened are recorded and read back with pdftotext.
//
//   printing     "Imprime" of CT-e: the manager's default printer, the printable rule,
//                the closing messages, an error reply
//   preview      the manager's PDFs merged into "Dactes..."; the conference DACTE of the
//                CT-e it cannot render (documents, services with the tariff, the page
//                label "1/n") and the manual CT's report; an SVC CT-e not authorised
//   letters      first print with and without CIOT (texts, three copies, emission
//                rows), reprints by a user not allowed and by an allowed one (draft or
//                valid copy, or no), the selection's refusals, the carrier's header
//                rule, the incoming invoices generated afterwards
//   fuelling     the orders with their dividing line, print, no rows
//   dialog       the CT-e documents dialog: boxes by rows, contract and declarations in
//                order with the CT-e under key 17, a CT-e not authorised stopping all,
//                only the freight letter, nothing ticked

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/report/PdfTools.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/U_ReimpressaoCartaFrete.h"
#include "src/edoc/documentos/MesclaDocumento.h"
#include "src/edoc/documentos/U_eDocImpressaoDocumentos.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

QString textoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QString textoDoPreparado(const report::PreparedReport& r, const QString& nome) {
    const QString arquivo = QDir(PastaArquivosPrivados()).filePath(nome + QStringLiteral(".pdf"));
    report::exportPdf(r, arquivo, report::PdfFile::Scratch);
    return textoPdf(arquivo);
}

// Each fragment appears after the one before it.
void emOrdem(const QString& texto, const QStringList& fragmentos) {
    qsizetype desde = 0;
    for (const QString& f : fragmentos) {
        const qsizetype achado = texto.indexOf(f, desde);
        ASSERT_GE(achado, 0) << "falta, nesta ordem: " << f.toStdString() << "\n" << texto.toStdString();
        desde = achado + f.size();
    }
}

const QString kChave1301 = QStringLiteral("50261211222333000181570010000013011000013011");

class Transporte : public ::testing::Test {
protected:
    void SetUp() override {
        setImpressoraArquivos([this](const QString& arquivo) {
            impressos << arquivo;
            return true;
        });
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        console = ui::Create<TF_eDoc>(nullptr);
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 12, 19), QTime(9, 5, 30)); };
        // The demo manager knows the authorised CT-e of the trip.
        for (const char* chave : {"50261211222333000181570010000013011000013011",
                                  "50261211222333000181570010000013021000013021"}) {
            edocfake::Documento d;
            d.chave = QString::fromLatin1(chave);
            d.situacao = QStringLiteral("AUTORIZADA");
            manager->guardaDocumento(d);
        }
    }
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
        setAbridorArquivos({});
        setImpressoraArquivos({});
    }

    // The console on the CT-e tab with these CT-e, all ticked; `mostrado` acts on it.
    void abreCTe(const QList<int>& ctes, const std::function<void(TF_eDoc&)>& mostrado) {
        LimpaClausulaIn(15);
        for (int id : ctes) InsereClausulaIn(15, id);
        seam.OnShowModal([this, mostrado](QWidget&) {
            console->b_SelecionarTodos->click();
            mostrado(*console);
            return int(ui::mrOk);
        });
        console->gerenciarCTe();
    }

    // Captures each preview window's pages (in order) as the text of their PDF.
    void capturaPreviews(int quantas) {
        for (int i = 0; i < quantas; ++i)
            seam.OnShowModal([this](QWidget& w) {
                auto& preview = dynamic_cast<TF_Preview&>(w);
                previews << textoDoPreparado(preview.ppViewer1->report(), QStringLiteral("preview%1").arg(previews.size()));
                preparados.push_back(preview.ppViewer1->report());
                return int(ui::mrOk);
            });
    }

    int emissoes(int carta) {
        return base.scalar(QStringLiteral("select count(*) from orbex_fis.cte_carta_frete_emissao where id_cte_carta_frete = %1")
                               .arg(carta))
            .toInt();
    }
    QStringList chamadasNotaEntrada() {
        QStringList ids;
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("select id_cte from orbex_fis.pkg_cte_chamada where rotina = 'GERAR_NOTA_ENTRADA_CARTA_FRETE'"
                                " order by id_chamada")};
        q.Open();
        for (; !q.Eof(); q.Next()) ids << q.Fields(0).AsString();
        return ids;
    }
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) {
        std::vector<edocfake::Pedido> lista;
        for (const auto& p : manager->pedidos())
            if (p.caminho == caminho) lista.push_back(p);
        return lista;
    }
    QStringList mensagens() const { return seam.Texts(); }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    QStringList impressos;
    QStringList abertos;
    QStringList previews;
    std::vector<report::PreparedReport> preparados;
};

const QString kRecusa = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

}  // namespace

// ---- Printing -------------------------------------------------------------------------------

// Typed in normal emission (1201) and the paper CT (88) are not printable; a CT-e in
// SVC contingency not authorised is (forma 7); the authorised one is.
TEST_F(Transporte, ImprimeMandaAsImprimiveisParaAImpressoraPadraoDoManager) {
    base.exec(QStringLiteral("update orbex_fis.cte set situacao = 'P', forma_emissao = 7 where id_cte = 995752"));
    abreCTe({995001, 995003, 995751, 995752}, [](TF_eDoc& c) { c.btnImprime->click(); });
    const auto pedidos = pedidosA("/ManagerAPIWeb/cte/imprime");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(QString::fromStdString(pedidos[0].alvo),
              QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + kChave1301 +
                  QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    ASSERT_EQ(manager->impressoes().size(), 2u);
    EXPECT_EQ(manager->impressoes()[0].impressora, "");
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Os Documentos 88, 1201") + kRecusa +
                                     QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")))
        << mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(console->btnImprime->isEnabled());
}

TEST_F(Transporte, ImprimeSemImprimiveisOuComRecusaDoManager) {
    abreCTe({995001}, [](TF_eDoc& c) { c.btnImprime->click(); });
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Os Documentos 1201") + kRecusa});
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/cte/imprime").empty());

    // An error reply of the manager ends the action with the error.
    manager->enfileiraResposta("/ManagerAPIWeb/cte/imprime", {200, "EXCEPTION|EspdManNFeException|Impressora offline"});
    bool falhou = false;
    abreCTe({995751}, [&](TF_eDoc& c) {
        try {
            c.imprimeFacade();
        } catch (const std::exception& e) {
            falhou = QString::fromUtf8(e.what()).contains(QStringLiteral("Impressora offline"));
        }
    });
    EXPECT_TRUE(falhou);
    EXPECT_TRUE(console->btnImprime->isEnabled());
}

// ---- Preview --------------------------------------------------------------------------------

TEST_F(Transporte, PreviewMesclaOsPdfsEMostraAsConferencias) {
    base.exec(QStringLiteral("update orbex_fis.cte set situacao = 'P', forma_emissao = 7 where id_cte = 995752"));
    abreCTe({995001, 995003, 995751, 995752}, [this](TF_eDoc& c) {
        capturaPreviews(2);
        c.btnPreview->click();
    });
    // The authorised CT-e's PDF merged and opened.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "Dactes19122026090530.pdf");
    EXPECT_EQ(report::pdfPageCount(abertos[0]), 1);
    // The typed and the SVC CT-e in the conference, the paper CT in its own report.
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(preparados[0].pageCount(), 2);
    emOrdem(previews[0], {QStringLiteral("DACTE"), QStringLiteral("Documento para Conferência"), QStringLiteral("1201"),
                          QStringLiteral("1/1"), QStringLiteral("Açougue Bom Corte Ltda"),
                          QStringLiteral("BOVINOS VIVOS"), QStringLiteral("52.000,00"),
                          QStringLiteral("FRETE PESO DE CARGA VIVA"), QStringLiteral("1.700,00"), QStringLiteral("PEDÁGIO"),
                          QStringLiteral("150,00"), QStringLiteral("TARIFA"), QStringLiteral("100,00"),
                          QStringLiteral("1.850,00"), QStringLiteral("12,00"), QStringLiteral("222,00"),
                          // An NF-e by its key; a paper invoice by series/number with the pick-up CNPJ.
                          QStringLiteral("NFe CHAVE: 50261211222333000181550010000249011000249015 NF 000024901"),
                          QStringLiteral("NF 44555666000177 2/3150"), QStringLiteral("ABC1D23"),
                          QStringLiteral("José da Silva"), QStringLiteral("1302"), QStringLiteral("1/2")});
    EXPECT_FALSE(previews[0].contains(QStringLiteral("NF 44555666000177 CHAVE")));
    emOrdem(previews[1], {QStringLiteral("CT"), QStringLiteral("88"), QStringLiteral("1/1"), QStringLiteral("TARIFA"),
                          QStringLiteral("100,00"), QStringLiteral("1/881")});
    // After the manual CT's report the buttons are back.
    EXPECT_TRUE(console->btnPreview->isEnabled());
}

// The third header printed in one run reads "1/3"; a new run counts from 1 again.
TEST_F(Transporte, RotuloDoTerceiroCabecalhoDoConferenciaE1Barra3) {
    base.exec(QStringLiteral(
        "insert into orbex_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, fechado,"
        "  id_categoria_cte, id_entidade_emitente, forma_emissao) values"
        "  (995791, 1, 1391, '1', 'CTe', 'D', 1, 1, 995001, 1), (995792, 1, 1392, '1', 'CTe', 'D', 1, 1, 995001, 1)"));
    abreCTe({995001, 995791, 995792}, [this](TF_eDoc& c) {
        capturaPreviews(2);
        c.btnPreview->click();
        c.btnPreview->click();
    });
    ASSERT_EQ(preparados.size(), 2u);
    for (const auto& r : preparados) {
        ASSERT_EQ(r.pageCount(), 3);
        EXPECT_TRUE(r.pageTexts(0).contains(QStringLiteral("1/1")));
        EXPECT_TRUE(r.pageTexts(2).contains(QStringLiteral("1/3")));
        EXPECT_TRUE(r.pageTexts(2).contains(QStringLiteral("1392")));
    }
}

// ---- Freight letters ------------------------------------------------------------------------

// The demo's letters: 5701 (CT-e 995751, CIOT, never printed), 5702 (995752, no CIOT,
// printed before). The test's login has no second-copy right.
TEST_F(Transporte, PrimeiraImpressaoComCiotEReimpressaoSemPermissao) {
    abreCTe({995751, 995752}, [](TF_eDoc& c) { c.imprimeCartaFrete(true); });
    ASSERT_EQ(impressos.size(), 2);
    // The new letter: a transport contract, three copies on its page, logged once.
    EXPECT_EQ(report::pdfPageCount(impressos[0]), 1);
    const QString nova = textoPdf(impressos[0]);
    EXPECT_EQ(nova.count(QStringLiteral("CONTRATO DE TRANSPORTES")), 3) << nova.toStdString();
    EXPECT_EQ(nova.count(QStringLiteral("REGISTRO NO CIOT: 123456789012")), 9);
    EXPECT_EQ(nova.count(QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")), 9);
    EXPECT_EQ(nova.count(QStringLiteral("RODOVIÁRIO DE BENS")), 3);
    EXPECT_EQ(nova.count(QStringLiteral("Frigorífico Modelo Ltda")), 3);
    EXPECT_FALSE(nova.contains(QStringLiteral("Sem Valor")));
    emOrdem(nova, {QStringLiteral("5701"), QStringLiteral("1301"), QStringLiteral("Transportes Rio Verde Ltda"),
                   QStringLiteral("Antônio Pereira Lima"), QStringLiteral("RVD2A41"), QStringLiteral("2.400,00"),
                   QStringLiteral("1.000,00"), QStringLiteral("150,00"), QStringLiteral("1.250,00")});
    EXPECT_EQ(emissoes(995751), 1);
    EXPECT_EQ(base.scalar(QStringLiteral("select usuario from orbex_fis.cte_carta_frete_emissao where id_cte_carta_frete = 995751"))
                  .toString(),
              UsuarioBanco());
    // The reprint without the right: no question, "Sem Valor" on each copy, nothing logged.
    const QString reimpressa = textoPdf(impressos[1]);
    EXPECT_EQ(reimpressa.count(QStringLiteral("Sem Valor")), 3) << reimpressa.toStdString();
    EXPECT_EQ(reimpressa.count(QStringLiteral("CARTA FRETE")), 3);
    EXPECT_EQ(reimpressa.count(QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")), 3);
    EXPECT_EQ(reimpressa.count(QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")), 3);
    EXPECT_EQ(reimpressa.count(QStringLiteral("PLACA E DADOS DO MOTORISTA")), 3);
    EXPECT_FALSE(reimpressa.contains(QStringLiteral("CIOT")));
    EXPECT_EQ(emissoes(995752), 1);
    EXPECT_TRUE(std::find(seam.shownForms.begin(), seam.shownForms.end(), QStringLiteral("F_ReimpressaoCartaFrete")) ==
                seam.shownForms.end());
    EXPECT_TRUE(console->btnImprime->isEnabled());

    // The incoming invoices: the new letter always, the reprinted one while it has none.
    console->geraNotaEntradaCartaFrete();
    EXPECT_EQ(chamadasNotaEntrada(), (QStringList{"995751", "995752"}));
    base.exec(QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_carta_frete)"
                             " values (995751, 1, 995752)"));
    console->geraNotaEntradaCartaFrete();
    EXPECT_EQ(chamadasNotaEntrada(), (QStringList{"995751", "995752", "995751"}));
}

// An allowed user is asked; the box "Modo Rascunho." decides between a draft and a
// valid, logged copy; "Não" prints nothing.
TEST_F(Transporte, ReimpressaoDeUsuarioPermitido) {
    base.exec(QStringLiteral("insert into orbex_fis.parametros_usuario_2via (usuario) values ('%1')").arg(UsuarioBanco()));
    struct Caso {
        const char* nome;
        int resposta;
        bool rascunho;
        int impressos;
        bool semValor;
        int emissoes;
    } casos[] = {
        {"rascunho", ui::mrYes, true, 1, true, 1},
        {"via valida", ui::mrYes, false, 1, false, 2},
        {"nao", ui::mrNo, true, 0, false, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        impressos.clear();
        QString pergunta;
        int altura = 0;
        abreCTe({995752}, [&](TF_eDoc& c) {
            seam.OnShowModal([&](QWidget& w) {
                auto& f = dynamic_cast<TF_ReimpressaoCartaFrete&>(w);
                pergunta = f.Caption() + QStringLiteral("|") + f.lblMensagem->Caption() + QStringLiteral("|") +
                           f.chkRascunho->Caption() + (f.chkRascunho->Checked() ? QStringLiteral("+") : QStringLiteral("-"));
                altura = f.Height();
                f.chkRascunho->SetChecked(caso.rascunho);
                return caso.resposta;
            });
            c.imprimeCartaFrete(true);
        });
        EXPECT_EQ(pergunta, QStringLiteral("Reimpressão de Carta frete|Carta Frete  Nº [5702] já impressa.\rDeseja "
                                           "reimprimir?|Modo Rascunho.+"));
        EXPECT_EQ(altura, 150);
        ASSERT_EQ(impressos.size(), caso.impressos);
        if (caso.impressos > 0) {
            EXPECT_EQ(textoPdf(impressos[0]).contains(QStringLiteral("Sem Valor")), caso.semValor);
        }
        EXPECT_EQ(emissoes(995752), caso.emissoes);
    }
}

// A CT-e typed in normal emission is named and skipped; one typed in contingency passes.
TEST_F(Transporte, CartaDeCTeNaoAutorizadoEmEmissaoNormalFicaDeFora) {
    base.exec(QStringLiteral("update orbex_fis.cte set situacao = 'D' where id_cte = 995751;"
                             "update orbex_fis.cte set situacao = 'D', forma_emissao = 5 where id_cte = 995752;"));
    abreCTe({995751, 995752}, [this](TF_eDoc& c) {
        capturaPreviews(2);
        c.imprimeCartaFrete(false);
    });
    EXPECT_EQ(mensagens().value(0),
              QStringLiteral("O CT-e 1301 Não esta com situação Autorizada! Por favor Verifique."));
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0].contains(QStringLiteral("5702")));
    EXPECT_FALSE(previews[0].contains(QStringLiteral("5701")));
    EXPECT_EQ(emissoes(995751), 0);
}

// The carrier that asks for it keeps the issuer's block on CIOT contracts only, and
// neither shows the title.
TEST_F(Transporte, CabecalhoPelaRegraDaTransportadora) {
    base.exec(QStringLiteral("insert into orbex_ven.parametros (codigo_empresa, sequencial_transportadora,"
                             " retirar_cabecalho_carta_frete) values (99570, 995001, 1)"));
    abreCTe({995751, 995752}, [](TF_eDoc& c) { c.imprimeCartaFrete(true); });
    ASSERT_EQ(impressos.size(), 2);
    const QString comCiot = textoPdf(impressos[0]);
    const QString semCiot = textoPdf(impressos[1]);
    EXPECT_EQ(comCiot.count(QStringLiteral("Frigorífico Modelo Ltda")), 3);
    EXPECT_EQ(comCiot.count(QStringLiteral("ADIANTAMENTO DE FRETE")), 3);
    EXPECT_FALSE(comCiot.contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
    EXPECT_FALSE(semCiot.contains(QStringLiteral("Frigorífico Modelo Ltda")));
    EXPECT_FALSE(semCiot.contains(QStringLiteral("Inscr. Estadual")));
    EXPECT_FALSE(semCiot.contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    EXPECT_FALSE(semCiot.contains(QStringLiteral("CARTA FRETE")));
    EXPECT_EQ(semCiot.count(QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")), 3);
}

TEST_F(Transporte, SemCartaImpressaNoConsoleNaoGeraNotas) {
    console->geraNotaEntradaCartaFrete();
    EXPECT_TRUE(chamadasNotaEntrada().isEmpty());
}

// ---- Fuelling orders ----------------------------------------------------------------------------

TEST_F(Transporte, OrdensDeAbastecimentoComLinhaDivisoriaNasImpares) {
    base.exec(QStringLiteral(
        "insert into orbex_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem,"
        "  id_entidade_fornecedor, cidade_fornecedor, uf_fornecedor, placa, quantidade, combustivel, gerente) values"
        "  (995791, 995751, 57003, 995753, 'Dourados', 'MS', 'RVD2A41', 120.5, 'GASOLINA', 'Marcos Almeida'),"
        // An order already billed is not printed again.
        "  (995792, 995751, 57004, 995753, 'Dourados', 'MS', 'RVD2A41', 80, 'GASOLINA', 'Marcos Almeida')"));
    base.exec(QStringLiteral("update orbex_fis.cte_viagem_abastecimento set sequencial_nota_entrada = 1 where"
                             " id_cte_viagem_abastecimento = 995792"));
    abreCTe({995751}, [this](TF_eDoc& c) {
        capturaPreviews(1);
        c.previewAbastecimentoViagem(false);
    });
    ASSERT_EQ(preparados.size(), 1u);
    const report::PreparedReport& r = preparados[0];
    ASSERT_EQ(r.pageCount(), 2);
    emOrdem(previews[0], {QStringLiteral("Frigorífico Modelo Ltda"), QStringLiteral("57001"),
                          QStringLiteral("Insc. Estadual: 283.197.450"), QStringLiteral("Posto Estrada Real Ltda"), QStringLiteral("Campo Grande/MS"),
                          QStringLiteral("ÓLEO DIESEL S10"), QStringLiteral("COMPLETAR O TANQUE"),
                          QStringLiteral("Motorista: Antônio Pereira Lima"), QStringLiteral("CPF: 987.654.321-00"),
                          QStringLiteral("57002"), QStringLiteral("350 LITROS"), QStringLiteral("57003"),
                          QStringLiteral("120,5 LITROS")});
    EXPECT_FALSE(previews[0].contains(QStringLiteral("57004")));
    // The dividing line under the first order of each pair: orders 1 and 3.
    QList<int> linhas;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const auto& item : r.pages[static_cast<size_t>(p)].items)
            if (item.name == u"ppLineDivisao") linhas << p;
    EXPECT_EQ(linhas, (QList<int>{0, 1}));
    EXPECT_TRUE(console->btnImprime->isEnabled());

    // Printed, and without orders the warning.
    abreCTe({995751}, [](TF_eDoc& c) { c.previewAbastecimentoViagem(true); });
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(QFileInfo(impressos[0]).fileName().startsWith(QStringLiteral("Abastecimento")));
    abreCTe({995001}, [](TF_eDoc& c) { c.previewAbastecimentoViagem(true); });
    EXPECT_EQ(mensagens().value(mensagens().size() - 1), QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
}

// ---- The documents dialog --------------------------------------------------------------------

namespace {

// A second declaration of the payer, as a report listing the CT-e under key 17.
void segundaDeclaracao(TestDatabase& base) {
    base.exec(QStringLiteral(
        "insert into orbex.modelo_documento (id_modelo_documento, descricao, tipo, modelo, id_grupo_documento_pasta)"
        " select 995753, 'Declaração de origem', 'R', convert_to(replace(convert_from(modelo, 'UTF8'), 'DECLARAÇÃO',"
        " 'DECLARAÇÃO DE ORIGEM'), 'UTF8'), 1 from orbex.modelo_documento where id_modelo_documento = 995752;"
        "insert into orbex.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql)"
        " select 995753, 995753, nome, comando_sql from orbex.modelo_documento_query where id_modelo_documento = 995752;"
        "insert into orbex_ven.documentos_transportadora values (995752, 1, 995003, 995753);"));
}

}  // namespace

TEST_F(Transporte, DialogoComContratoDuasDeclaracoesCartaEAbastecimento) {
    segundaDeclaracao(base);
    base.exec(QStringLiteral("insert into orbex.grupo_documento_usuario (id_grupo_documento, usuario) values (1, '%1')"
                             " on conflict do nothing")
                  .arg(UsuarioBanco().trimmed()));
    QList<bool> habilitadas;
    QStringList chave17;
    abreCTe({995751}, [&](TF_eDoc& c) {
        seam.OnShowModal([&](QWidget& w) {
            auto& d = dynamic_cast<TF_eDocImpressaoDocumentos&>(w);
            for (ui::TCheckBox* caixa : {d.chkCartaFrete, d.chkAbastecimento, d.chkContrato, d.chkDeclaracao})
                habilitadas << (caixa->isEnabled() && caixa->Checked());
            QStringList linhas;
            for (d.ppQ_Reports.First(); !d.ppQ_Reports.Eof(); d.ppQ_Reports.Next())
                linhas << d.ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString() + u':' +
                              d.ppQ_Reports.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
            EXPECT_EQ(linhas, (QStringList{"AB:", "CA:", "CO:contrato_transporte.odt-995751", "DE:", "DE:"}));
            // The two declarations' previews, then the freight letter's and the fuelling's.
            for (int i = 0; i < 4; ++i)
                seam.OnShowModal([&](QWidget& p) {
                    auto& preview = dynamic_cast<TF_Preview&>(p);
                    previews << textoDoPreparado(preview.ppViewer1->report(), QStringLiteral("dialogo%1").arg(previews.size()));
                    chave17 << AbreQuery(QStringLiteral("SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 17"))
                                   ->Fields(0)
                                   .AsString();
                    return int(ui::mrOk);
                });
            d.B_Visualiza->Click();
            return int(ui::mrOk);
        });
        c.documentosCTe();
    });
    EXPECT_EQ(habilitadas, (QList<bool>{true, true, true, true}));
    ASSERT_EQ(previews.size(), 4) << mensagens().join(u'\n').toStdString();
    emOrdem(previews[0], {QStringLiteral("DECLARAÇÃO"), QStringLiteral("Açougue Bom Corte Ltda"), QStringLiteral("1301")});
    EXPECT_FALSE(previews[0].contains(QStringLiteral("ORIGEM")));
    EXPECT_TRUE(previews[1].contains(QStringLiteral("DECLARAÇÃO DE ORIGEM")));
    EXPECT_TRUE(previews[2].contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
    EXPECT_TRUE(previews[3].contains(QStringLiteral("ORDEM DE ABASTECIMENTO")));
    EXPECT_EQ(chave17.mid(0, 2), (QStringList{"995751", "995751"}));
    // The contract merged for the CT-e, its file named with the CT-e's id.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "contrato_transporte-9957510.odt");
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), abertos[0], QStringLiteral("content.xml")});
    unzip.waitForFinished(30000);
    const QString contrato = QString::fromUtf8(unzip.readAllStandardOutput());
    emOrdem(contrato, {QStringLiteral("Contratante: Frigorífico Modelo Ltda"), QStringLiteral("Transportes Rio Verde Ltda"),
                       QStringLiteral("55.666.777/0001-10"), QStringLiteral("CT-e 1301 de Campo Grande/MS a Goiania/GO"),
                       QStringLiteral("R$ 2400,00"), QStringLiteral("Carta frete 5701, CIOT 123456789012")});
    EXPECT_EQ(mensagens().value(mensagens().size() - 1), QStringLiteral("Processo Concluído!"));
    // The freight letter printed in the dialog gets its incoming invoice after it.
    EXPECT_EQ(chamadasNotaEntrada(), QStringList{"995751"});
}

TEST_F(Transporte, DialogoRecusaCTeNaoAutorizadoEAusenciaDeTipo) {
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* caixas;  // which boxes stay ticked: C(arta), A(bastecimento), O (contrato), D(eclaração)
        const char* mensagem;
        bool cartaImpressa;
    } casos[] = {
        {"nao autorizado", "update orbex_fis.cte set situacao = 'D' where id_cte = 995751", "CAOD",
         "O CT-e 1301 Não esta com situação Autorizada! Por favor Verifique.", false},
        {"nenhum tipo", "", "", "É Necessário Informar um Tipo de Documento!", false},
        {"so a carta", "", "C", "Processo Concluído!", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (QByteArray(caso.preparo).size() > 0) base.exec(QString::fromLatin1(caso.preparo));
        impressos.clear();
        abreCTe({995751}, [&](TF_eDoc& c) {
            seam.OnShowModal([&](QWidget& w) {
                auto& d = dynamic_cast<TF_eDocImpressaoDocumentos&>(w);
                const QString caixas = QString::fromLatin1(caso.caixas);
                d.chkCartaFrete->SetChecked(caixas.contains(u'C'));
                d.chkAbastecimento->SetChecked(caixas.contains(u'A'));
                d.chkContrato->SetChecked(caixas.contains(u'O'));
                d.chkDeclaracao->SetChecked(caixas.contains(u'D'));
                try {
                    d.B_Imprime->Click();
                } catch (const db::EAbort&) {
                    // The refusal's warning was shown.
                }
                return int(ui::mrOk);
            });
            c.documentosCTe();
        });
        EXPECT_EQ(mensagens().value(mensagens().size() - 1), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(impressos.size(), caso.cartaImpressa ? 1 : 0);
        EXPECT_TRUE(abertos.isEmpty());
        if (QByteArray(caso.preparo).size() > 0) base.exec(QStringLiteral("update orbex_fis.cte set situacao = 'A' where id_cte = 995751"));
    }
}

// A trip subcontracted to the plant's own fleet offers neither contract nor freight letter.
TEST_F(Transporte, ViagemSubcontratadaAFrotaDaPlantaNaoTemContratoNemCarta) {
    base.exec(QStringLiteral("update orbex_fis.cte_viagem set subcontratado_id_entidade = 995001 where id_cte_viagem = 995751;"
                             "insert into orbex.grupo_documento_usuario (id_grupo_documento, usuario) values (1, '%1')"
                             " on conflict do nothing")
                  .arg(UsuarioBanco().trimmed()));
    QList<bool> habilitadas;
    abreCTe({995751}, [&](TF_eDoc& c) {
        seam.OnShowModal([&](QWidget& w) {
            auto& d = dynamic_cast<TF_eDocImpressaoDocumentos&>(w);
            for (ui::TCheckBox* caixa : {d.chkCartaFrete, d.chkAbastecimento, d.chkContrato, d.chkDeclaracao})
                habilitadas << caixa->isEnabled();
            return int(ui::mrCancel);
        });
        c.documentosCTe();
    });
    EXPECT_EQ(habilitadas, (QList<bool>{false, true, false, true}));
}
