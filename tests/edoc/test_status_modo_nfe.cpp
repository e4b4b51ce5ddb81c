// The console's NF-e service status and emission mode on a clone of the demo plant,
// against the stand-in e-doc manager, headless with the scripted seam.
//
//   status    the show reads the manager's environment, mode and services; "Atualiza"
//             twice within 180 s asks once, again after the timer; EPEC holds the
//             button; an expired certificate; no query abroad (5860)
//   mode      each change asked and told (word sent, log line, message, reason group);
//             No and a refused change put the box back on the manager's mode
//   FS-DA     barred by the company: its item greyed, the keys put the former item back,
//             the mouse resets to Normal with the warning; never sent
//   reasons   the company's reasons loaded, none chosen; a note stamped with the form

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

const QString kPergunta = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");

// A pick in the open list, as the mouse makes it: the list hides, then the item is
// reported.
void escolheComMouse(ui::TComboBox* caixa, int indice) {
    auto* qt = static_cast<QComboBox*>(caixa);
    qt->showPopup();
    qt->setCurrentIndex(indice);
    qt->hidePopup();
    emit qt->activated(indice);
}

void tecla(QWidget* alvo, Qt::Key k) {
    QKeyEvent evento(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &evento);
}

class StatusModo : public ::testing::Test {
protected:
    void SetUp() override { console = ui::Create<TF_eDoc>(nullptr); }
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // Opens the order's console; `mostrado` drives it while it is shown.
    void abre(const std::function<void(TF_eDoc&)>& mostrado) {
        seam.OnShowModal([this, mostrado](QWidget&) {
            mostrado(*console);
            return int(ui::mrOk);
        });
        console->gerenciarOrdemCompra(24550);
    }

    int pedidosA(const QString& inicio) {
        int n = 0;
        for (const auto& p : manager->pedidos())
            if (QString::fromStdString(p.alvo).startsWith(inicio)) ++n;
        return n;
    }

    QStringList log() const {
        QStringList linhas;
        for (const auto& l : console->RichProgresso->Lines()) linhas << l.text;
        return linhas;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

// ---- Status -------------------------------------------------------------------------------

TEST_F(StatusModo, AberturaLeAmbienteModoEServicos) {
    manager->defineModo(QStringLiteral("FSDA"));
    bool grupo = false;
    abre([&](TF_eDoc& c) { grupo = c.GroupBoxMotivoContingencia->isVisibleTo(&c); });
    EXPECT_EQ(console->comboModo->Items(), (QStringList{"Normal", "FS-DA", "SVC-RS", "EPEC"}));
    EXPECT_EQ(console->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(grupo);
    EXPECT_EQ(console->lblAmbiente->Caption(), "2 - Homologação");
    EXPECT_EQ(console->lblScan->Caption(), "Serviço Paralisado Momentaneamente");
    EXPECT_EQ(console->lblSefaz->Caption(), "Serviço em Operação");
    // The log of the query is cleared once the status is read.
    EXPECT_TRUE(console->RichProgresso->Lines().empty());
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'|').toStdString();
}

TEST_F(StatusModo, EmpresaDeMinasTemSVCANEStatusNormalEscondeOMotivo) {
    base.exec(QStringLiteral("update orbex_fis.empresa set uf = 'MG' where codigo_empresa = 1"));
    bool grupo = true;
    abre([&](TF_eDoc& c) { grupo = c.GroupBoxMotivoContingencia->isVisibleTo(&c); });
    EXPECT_EQ(console->comboModo->Items(), (QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"}));
    EXPECT_EQ(console->comboModo->ItemIndex(), 0);
    EXPECT_FALSE(grupo);
}

TEST_F(StatusModo, AtualizaDuasVezesEm180SegundosConsultaUmaVez) {
    int naAbertura = 0, depoisDoClique = 0, depoisDoTimer = 0;
    bool habilitadoNoFim = true;
    abre([&](TF_eDoc& c) {
        naAbertura = pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        EXPECT_TRUE(c.TimerAtualizaStatus.Enabled());
        EXPECT_EQ(c.TimerAtualizaStatus.Interval(), 180000);
        c.btnAtualizaStatus->click();
        // An action that ends enables its buttons: "Atualiza" still waits for its timer.
        c.habilitaBotoes(false, false);
        c.habilitaBotoes(true, false);
        c.btnAtualizaStatus->click();
        depoisDoClique = pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        c.TimerAtualizaStatusTimer(nullptr);
        EXPECT_FALSE(c.TimerAtualizaStatus.Enabled());
        c.btnAtualizaStatus->click();
        depoisDoTimer = pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        habilitadoNoFim = c.btnAtualizaStatus->isEnabled();
    });
    EXPECT_EQ(naAbertura, 1);
    EXPECT_EQ(depoisDoClique, 1);
    EXPECT_EQ(depoisDoTimer, 2);
    EXPECT_FALSE(habilitadoNoFim);
}

TEST_F(StatusModo, ModoEPECSeguraOBotaoSemTimer) {
    manager->defineModo(QStringLiteral("EPEC"));
    abre([](TF_eDoc&) {});
    EXPECT_EQ(console->comboModo->Text(), "EPEC");
    EXPECT_FALSE(console->TimerAtualizaStatus.Enabled());
    EXPECT_FALSE(console->btnAtualizaStatus->isEnabled());
    // In EPEC (or FS-DA) the console does not ask the status at all.
    console->TimerAtualizaStatusTimer(nullptr);
    console->btnAtualizaStatus->click();
    EXPECT_EQ(pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/status")), 1);
}

TEST_F(StatusModo, CertificadoVencidoMostraOPainelESegura) {
    manager->defineStatus(QStringLiteral("EXCEPTION|EspdManNFeException|Certificado vencido em 01/12/2026 23:59:59 - renove"));
    bool painel = false;
    abre([&](TF_eDoc& c) { painel = c.pnlStatusComunicacaoManager->isVisibleTo(&c); });
    EXPECT_TRUE(painel);
    EXPECT_EQ(console->MemoMensagemFalhaComunicacao->Text().trimmed(),
              "Atenção! Certificado vencido em 01/12/2026 23:59:59");
    EXPECT_FALSE(console->TimerAtualizaStatus.Enabled());
    EXPECT_FALSE(console->btnAtualizaStatus->isEnabled());
}

TEST_F(StatusModo, NoParaguaiNaoHaConsulta) {
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860"));
    abre([](TF_eDoc& c) { c.btnAtualizaStatus->click(); });
    EXPECT_EQ(pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/status")), 0);
    EXPECT_EQ(console->lblAmbiente->Caption(), "");
    EXPECT_EQ(console->lblSefaz->Caption(), "");
}

// ---- Mode change --------------------------------------------------------------------------

struct Mudanca {
    const char* nome;
    int item;
    const char* palavra;
    const char* mensagem;
    bool grupo;
};

class MudancaDeModo : public StatusModo, public ::testing::WithParamInterface<Mudanca> {};

TEST_P(MudancaDeModo, PerguntaPedeAoManagerEAvisa) {
    const Mudanca& m = GetParam();
    bool grupo = !m.grupo;
    QStringList linhas;
    if (m.item == 0) manager->defineModo(QStringLiteral("EPEC"));
    abre([&](TF_eDoc& c) {
        seam.messages.clear();
        escolheComMouse(c.comboModo, m.item);
        grupo = c.GroupBoxMotivoContingencia->isVisibleTo(&c);
        linhas = log();
    });
    EXPECT_EQ(manager->modo(), QString::fromUtf8(m.palavra));
    EXPECT_EQ(pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=")), 1);
    EXPECT_EQ(seam.Texts(), (QStringList{kPergunta, QString::fromUtf8(m.mensagem)}));
    EXPECT_EQ(linhas, (QStringList{"Solicitando alteração de modo ...", "recuperando retorno ...",
                                   QStringLiteral("Modo de emissão alterado para ") + QString::fromUtf8(m.palavra)}));
    EXPECT_EQ(grupo, m.grupo);
    EXPECT_EQ(console->comboModo->ItemIndex(), m.item);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, MudancaDeModo,
    ::testing::Values(
        Mudanca{"FSDA", 1, "FSDA",
                "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.", true},
        Mudanca{"SVC", 2, "SVCRS",
                "Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.", true},
        Mudanca{"EPEC", 3, "EPEC",
                "Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.", true},
        Mudanca{"Normal", 0, "Normal", "Modo de Emissão alterado com sucesso para Normal", false}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(StatusModo, NaoVoltaACaixaParaOModoDoManager) {
    QString texto;
    bool grupo = true;
    edoc::TFormaEmissao forma;
    abre([&](TF_eDoc& c) {
        seam.AnswerMessage(ui::mrNo);
        escolheComMouse(c.comboModo, 3);
        texto = c.comboModo->Text();
        grupo = c.GroupBoxMotivoContingencia->isVisibleTo(&c);
        c.formaEmissaoSelecionada(forma);
    });
    EXPECT_EQ(seam.Texts(), QStringList{kPergunta});
    EXPECT_EQ(pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=")), 0);
    EXPECT_EQ(manager->modo(), "Normal");
    // The next notes are stamped with the manager's mode, not the one refused.
    EXPECT_EQ(texto, "Normal");
    EXPECT_FALSE(grupo);
    EXPECT_EQ(forma.codigo, 1);
}

TEST_F(StatusModo, MudancaRecusadaPeloManagerVoltaACaixaEAvisaEmVermelho) {
    std::vector<ui::TRichEdit::Line> linhas;
    abre([&](TF_eDoc& c) {
        manager->enfileiraResposta("/ManagerAPIWeb/nfe/modo",
                                   {200, "EXCEPTION|EspdManNFeException|Modo indisponível para a UF"});
        escolheComMouse(c.comboModo, 2);
        linhas = c.RichProgresso->Lines();
    });
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                     "EspdManNFeException Modo indisponível para a UF");
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Error);
    EXPECT_EQ(console->comboModo->ItemIndex(), 0);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back().text, "EspdManNFeException Modo indisponível para a UF");
    EXPECT_EQ(linhas.back().color, ui::clRed);
}

// ---- FS-DA barred -------------------------------------------------------------------------

TEST_F(StatusModo, FSDABarradoPeloTecladoEPeloMouse) {
    base.exec(QStringLiteral("update orbex_ven.parametros set permite_contigencia_fsda = 0 where codigo_empresa = 1"));
    QString item;
    int teclado = -1, mouse = -1, tecladoDeSVC = -1;
    abre([&](TF_eDoc& c) {
        item = c.comboModo->Items().value(1);
        // Arrow keys over FS-DA: the box goes back to where it was, nothing is asked.
        c.comboModo->SetItemIndex(0);
        c.comboModo->Tag = 0;
        tecla(c.comboModo, Qt::Key_Down);
        teclado = c.comboModo->ItemIndex();
        c.comboModo->SetItemIndex(2);
        c.comboModo->Tag = 2;
        tecla(c.comboModo, Qt::Key_Up);
        tecladoDeSVC = c.comboModo->ItemIndex();
        EXPECT_TRUE(seam.messages.empty());
        // The mouse on FS-DA: Normal and the warning, no question.
        escolheComMouse(c.comboModo, 1);
        mouse = c.comboModo->ItemIndex();
    });
    EXPECT_EQ(item, "FS-DA (Desabilitado)");
    EXPECT_TRUE(console->itemModoDesabilitado(1));
    EXPECT_FALSE(console->itemModoDesabilitado(2));
    EXPECT_EQ(teclado, 0);
    EXPECT_EQ(tecladoDeSVC, 2);
    EXPECT_EQ(mouse, 0);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.")});
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(pedidosA(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=")), 0);
    // Marking twice or beyond the list changes nothing.
    console->desabilitarItemModo(console->comboModo, 1, false);
    console->desabilitarItemModo(console->comboModo, 9, false);
    EXPECT_EQ(console->comboModo->Items().value(1), "FS-DA (Desabilitado)");
}

TEST_F(StatusModo, ManagerEmFSDAComFSDABarradoMarcaATag) {
    base.exec(QStringLiteral("update orbex_ven.parametros set permite_contigencia_fsda = 0 where codigo_empresa = 1"));
    manager->defineModo(QStringLiteral("FSDA"));
    abre([](TF_eDoc&) {});
    // The manager is in FS-DA: the box shows it (the company's bar concerns choosing it).
    EXPECT_EQ(console->comboModo->ItemIndex(), 1);
    edoc::TFormaEmissao forma;
    console->formaEmissaoSelecionada(forma);
    EXPECT_EQ(forma.codigo, 5);
    EXPECT_EQ(forma.descricao, "FS-DA");
}

// ---- Reasons and the note's form ----------------------------------------------------------

TEST_F(StatusModo, MotivosDaEmpresaENotaCarimbadaComAForma) {
    base.exec(QStringLiteral("update orbex_nfe.parametros set edoc_motivos_contingencia = ' SEFAZ fora do ar ; ;Falha de rede;'"));
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = 700035"));
    TNFe nota;
    abre([&](TF_eDoc& c) {
        EXPECT_EQ(c.ComboBoxMotivoContingencia->Items(), (QStringList{"SEFAZ fora do ar", "Falha de rede"}));
        EXPECT_EQ(c.motivoContingencia(), "");
        c.comboModo->SetItemIndex(2);
        c.ComboBoxMotivoContingencia->SetItemIndex(1);
        nota.id_nota = 700035;
        c.aplicarFormaEmissao(nota);
    });
    EXPECT_EQ(nota.descricaoFormaEmissao, "SVC-RS");
    EXPECT_EQ(base.scalar(QStringLiteral("select forma_emissao || ' ' || justificativa_contingencia from orbex_nfe.nota_fiscal"
                                         " where id_nota_fiscal = 700035"))
                  .toString(),
              "7 Falha de rede");
    console->setarFormaEmissaoNota(700035, 1, QStringLiteral("Falha de rede"));
    EXPECT_EQ(base.scalar(QStringLiteral("select forma_emissao || '/' || coalesce(justificativa_contingencia, '-')"
                                         " from orbex_nfe.nota_fiscal where id_nota_fiscal = 700035"))
                  .toString(),
              "1/-");
}

}  // namespace
