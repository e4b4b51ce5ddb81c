// Occurrences and attachments of payable titles on the demo plant
// (db/demo/57_ocorrencias_recibos.sql), driven headless through the scripted seam.
//
// Types: 96401 date, 96402 title number ("U"), 96403 bank number ("R"), 96404 rebate
// (numeric, updates the title), 96405 without complement, 96406 SUPERVISOR only.
// Title 95001 has two occurrences and two attachments; occurrence 96421 of 95002
// belongs to logistics occurrence 96431; invoice 90001 has its scanned copy
// "nota_15820.pdf". The demo login is OPERADOR.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::TestDatabase;

const QString kRecusaOrdem = QStringLiteral(
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo "
    "com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.");

class OcorrenciasAnexos : public ::testing::Test {
protected:
    void SetUp() override {
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        setAbridorArquivos([this](const QString& arquivo) {
            abertos.push_back(arquivo);
            return true;
        });
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        setAbridorArquivos({});
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    QString texto(const QString& sql) const { return banco.scalar(sql).toString(); }
    double valor(const QString& sql) const { return banco.scalar(sql).toDouble(); }

    // The protocol's hidden list on one title, the editor on its row, in edit.
    TF_Titulo_Pagar_Detalhe& editor(qint64 chave) {
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_Empresa.Open();
        db::Query& q = lista->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.Open();
        F_Titulo_Pagar_Detalhe->MainTable = &q;
        q.Edit();
        return *F_Titulo_Pagar_Detalhe;
    }
    // One occurrence entered through the editor: type, typed complement, save.
    void adiciona(TF_Titulo_Pagar_Detalhe& e, int tipo, const QString& complemento) {
        seam.OnShowModal([tipo, complemento](QWidget& janela) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(janela);
            o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(tipo);
            o.DBEdit1Exit(o.DBEdit1);
            o.SetActiveControl(o.AdrockMaskEdit1);
            if (!complemento.isNull()) o.AdrockMaskEdit1->SetText(complemento);
            o.B_Grava->Click();
            return static_cast<int>(ui::mrOk);
        });
        e.b_add_ocorrenciaClick(nullptr);
    }
    bool vaiPara(TF_Titulo_Pagar_Detalhe& e, qint64 id) {
        return e.Q_HistoricoOcorrencia.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id);
    }
    qint64 ultimaOcorrencia(qint64 titulo) const {
        return banco.scalar(QStringLiteral("select max(id_historico_ocorrencia) from orbex_fin.historico_ocorrencia"
                                           " where sequencial_titulo_pagar = %1").arg(titulo)).toLongLong();
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Titulo_Pagar* lista = nullptr;
    std::vector<QString> abertos;
};

TEST_F(OcorrenciasAnexos, ComplementRuleByOccurrenceType) {
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    struct Caso {
        int tipo;
        QString complemento;  // the row's complement after leaving the type
        QString texto;        // the complement edit's text
        QString mascara;
        bool habilitado;
    };
    const Caso casos[] = {
        {96405, QStringLiteral("."), QString(), QString(), false},
        {96401, QString(), QString(), QStringLiteral("!99/99/0000;0;"), true},
        {96402, QStringLiteral("15820/1"), QStringLiteral("15820/1"), QString(), true},
        {96406, QString(), QString(), QString(), true},
    };
    e.AbreOcorrencias();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        std::vector<ui::Message> antes = seam.messages;
        seam.OnShowModal([&](QWidget& janela) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(janela);
            EXPECT_FALSE(o.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("DATA")).AsDateTime().date(), DataHoraServidor().date());
            o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(c.tipo);
            if (c.tipo == 96406) {
                // Only SUPERVISOR may use it: refused on leaving the type.
                EXPECT_THROW(o.DBEdit1Exit(o.DBEdit1), db::EAbort);
                EXPECT_EQ(seam.messages.back().text,
                          QStringLiteral("Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na oocorrencia a pagar: "
                                         "\"BAIXA POR ACORDO\".  Por favor, verifique!"));
                EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
                seam.AnswerMessage(ui::mrNo);  // leaving unsaved
                return static_cast<int>(ui::mrCancel);
            }
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), c.complemento);
            EXPECT_EQ(o.AdrockMaskEdit1->Text(), c.texto);
            EXPECT_EQ(o.AdrockMaskEdit1->EditMask(), c.mascara);
            EXPECT_EQ(o.AdrockMaskEdit1->Enabled(), c.habilitado);
            seam.AnswerMessage(ui::mrNo);  // leaving unsaved
            return static_cast<int>(ui::mrCancel);
        });
        e.b_add_ocorrenciaClick(nullptr);
    }
    // Nothing was saved: every editor was left unsaved.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(id_historico_ocorrencia::text, ',' order by 1) from orbex_fin.historico_ocorrencia"
                                   " where sequencial_titulo_pagar = 95001")),
              QStringLiteral("96411,96412"));
}

TEST_F(OcorrenciasAnexos, DateTypeStoresTheDigitsAndAnEmptyComplementIsRefused) {
    TF_Titulo_Pagar_Detalhe& e = editor(95002);
    e.AbreOcorrencias();
    adiciona(e, 96401, QStringLiteral("25/12/2026"));
    EXPECT_EQ(texto(QStringLiteral("select complemento || ' ' || usuario || ' ' || (data = trunc(data))::text from orbex_fin.historico_ocorrencia"
                                   " where id_historico_ocorrencia = %1").arg(ultimaOcorrencia(95002))),
              QStringLiteral("25122026 OPERADOR true"));

    const qint64 antes = ultimaOcorrencia(95002);
    std::vector<ui::Message> vistas;
    seam.OnShowModal([&](QWidget& janela) {
        auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(janela);
        o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(96403);
        o.DBEdit1Exit(o.DBEdit1);
        // The user left the type for the complement and cleared the proposed number.
        o.SetActiveControl(o.AdrockMaskEdit1);
        o.AdrockMaskEdit1->SetText(QString());
        seam.messages.clear();
        try {
            o.B_Grava->Click();
        } catch (const db::EAbort&) {
        }
        vistas = seam.messages;
        seam.AnswerMessage(ui::mrNo);  // leaving unsaved
        return static_cast<int>(ui::mrCancel);
    });
    e.b_add_ocorrenciaClick(nullptr);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].text, QStringLiteral("Por Favor informe o Complemento!"));
    EXPECT_EQ(vistas[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(ultimaOcorrencia(95002), antes);
}

TEST_F(OcorrenciasAnexos, RebatesAreRemovedNewestFirstAndTheTitleFollows) {
    TF_Titulo_Pagar_Detalhe& e = editor(95002);
    db::Query& t = *e.MainTable;
    e.AbreOcorrencias();
    adiciona(e, 96404, QStringLiteral("1120.50"));
    const qint64 primeira = ultimaOcorrencia(95002);
    // Created in the same second as the first: the order of creation still holds.
    adiciona(e, 96404, QStringLiteral("30"));
    const qint64 segunda = ultimaOcorrencia(95002);
    ASSERT_GT(segunda, primeira);
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(), 1150.50);
    EXPECT_EQ(t.State(), db::DataSetState::Edit);

    // Out of order: refused, nothing removed.
    ASSERT_TRUE(vaiPara(e, primeira));
    EXPECT_THROW(e.b_del_ocorrenciaClick(nullptr), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, kRecusaOrdem);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select abatimento from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002")), 1150.50);

    // In order: the newest, then the older one, each after the question.
    for (qint64 id : {segunda, primeira}) {
        ASSERT_TRUE(vaiPara(e, id));
        seam.AnswerMessage(ui::mrYes);
        e.b_del_ocorrenciaClick(nullptr);
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("Deseja excluir registro?"));
        e.AbreOcorrencias();
    }
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(), 0);
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.historico_ocorrencia where id_historico_ocorrencia in (%1, %2)")
                               .arg(primeira)
                               .arg(segunda))
                  .toInt(),
              0);
}

TEST_F(OcorrenciasAnexos, DeleteRefusalsInOrder) {
    struct Caso {
        const char* nome;
        qint64 titulo;
        qint64 ocorrencia;
        QString preparo;
        QString desfaz;
        QString mensagem;
        ui::MsgDlgType tipo;
    };
    const Caso casos[] = {
        {"sem direito de excluir", 95001, 96411,
         QStringLiteral("update orbex_rh.funcionario set permite_excluir_ocorrencia = 0 where username = 'OPERADOR'"),
         QStringLiteral("update orbex_rh.funcionario set permite_excluir_ocorrencia = 1 where username = 'OPERADOR'"),
         QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::MsgDlgType::Information},
        {"sem linha de funcionário", 95001, 96411,
         QStringLiteral("update orbex_rh.funcionario set username = 'OPERADOR_ANTIGO' where username = 'OPERADOR'"),
         QStringLiteral("update orbex_rh.funcionario set username = 'OPERADOR' where username = 'OPERADOR_ANTIGO'"),
         QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::MsgDlgType::Information},
        {"tipo de outro usuário", 95001, 96411,
         QStringLiteral("insert into orbex_fin.ocorrencia_pagar_usuario values (96405, 'SUPERVISOR')"),
         QStringLiteral("delete from orbex_fin.ocorrencia_pagar_usuario where id_ocorrencia_pagar = 96405"),
         QStringLiteral("Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
         ui::MsgDlgType::Error},
        {"da logística", 95002, 96421, QString(), QString(),
         QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (96431). Por favor, efetue a exclusão "
                        "pela tela de Ocorrência de Logística."),
         ui::MsgDlgType::Information},
        {"regra de vencimento fixo", 95001, 96411,
         QStringLiteral("update orbex_fin.historico_ocorrencia set sequencial_nota_entrada = 90001, origem = 'A',"
                        " observacao = '(CVF) vencimento ajustado' where id_historico_ocorrencia = 96411"),
         QString(),
         QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                        "Por favor verifique."),
         ui::MsgDlgType::Error},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty()) banco.exec(c.preparo);
        TF_Titulo_Pagar_Detalhe& e = editor(c.titulo);
        e.AbreOcorrencias();
        ASSERT_TRUE(vaiPara(e, c.ocorrencia));
        EXPECT_THROW(e.b_del_ocorrenciaClick(nullptr), db::EAbort);
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_EQ(seam.messages.back().text, c.mensagem);
        EXPECT_EQ(seam.messages.back().type, c.tipo);
        EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.historico_ocorrencia where id_historico_ocorrencia = %1")
                                   .arg(c.ocorrencia))
                      .toInt(),
                  1);
        lista->Free();
        lista = nullptr;
        seam.messages.clear();
        if (!c.desfaz.isEmpty()) banco.exec(c.desfaz);
    }
}

// The occurrence grid: a click on a description with an observation shows the whole
// observation and leaves the row in edit; the pop-up presses the tab's buttons only
// while they are enabled.
TEST_F(OcorrenciasAnexos, ObservationViewerAndThePopUpOfTheGrid) {
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    e.AbreOcorrencias();
    ASSERT_TRUE(vaiPara(e, 96412));
    QStringList vistas;
    seam.OnShowModal([&](QWidget& janela) {
        auto& o = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(janela);
        vistas << o.mObservacao->Text().trimmed();
        return static_cast<int>(ui::mrNone);
    });
    e.DBGridOcorrencia->SetSelectedIndex(3);
    e.DBGrid4CellClick(e.DBGridOcorrencia);
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_EQ(e.Q_HistoricoOcorrencia.State(), db::DataSetState::Browse);
    e.DBGridOcorrencia->SetSelectedIndex(4);
    e.DBGrid4CellClick(e.DBGridOcorrencia);
    EXPECT_THAT(vistas, ElementsAre(QStringLiteral("Prorrogação pedida pelo fornecedor")));
    EXPECT_EQ(e.Q_HistoricoOcorrencia.State(), db::DataSetState::Edit);
    e.Q_HistoricoOcorrencia.Cancel();

    // Deleting through the pop-up asks as the button does; disabled, it does nothing.
    ASSERT_TRUE(vaiPara(e, 96412));
    seam.messages.clear();
    seam.AnswerMessage(ui::mrNo);
    e.Exclui2->Click();
    EXPECT_FALSE(seam.messages.empty());
    seam.messages.clear();
    e.b_del_ocorrencia->SetEnabled(false);
    e.b_add_ocorrencia->SetEnabled(false);
    const size_t mostradas = seam.shownForms.size();
    e.Exclui2->Click();
    e.Adiciona2->Click();
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(seam.shownForms.size(), mostradas);
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_fin.historico_ocorrencia where sequencial_titulo_pagar = 95001")),
              QStringLiteral("2"));
}

// An occurrence leaves the title's audit text, as an alteration does, while the audit
// log is on. Title 95001 (9 475,00) has no payment.
TEST_F(OcorrenciasAnexos, AnOccurrenceLeavesTheTitlesAuditText) {
    banco.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 0"));
    const QString datas = texto(QStringLiteral("select to_char(data_emissao, 'DD/MM/YYYY') || '; Vencimento: ' || to_char(data_vencimento, 'DD/MM/YYYY')"
                                               " from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"));
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    e.AbreOcorrencias();
    adiciona(e, 96405, QString());
    EXPECT_EQ(texto(QStringLiteral("select string_agg(form || '|' || action || '|' || observacao, chr(10)) from orbex.log_orbex")),
              QStringLiteral("F_Titulo_Pagar_Detalhe|Ocorrência|Chave: 95001; Emissao: ") + datas +
                  QStringLiteral("; Valor: 9.475,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1"));
}

TEST_F(OcorrenciasAnexos, GoodsReturnRemovalReachesTheDatabaseWithTheTitlesSave) {
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    lista->utiliza_devolucao = 1;
    e.AbreOcorrencias();
    ASSERT_TRUE(vaiPara(e, 96411));
    e.b_del_ocorrenciaClick(nullptr);
    // No question in this variant, and the row is still stored until the title is saved.
    EXPECT_THAT(seam.Texts(), IsEmpty());
    EXPECT_FALSE(vaiPara(e, 96411));
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.historico_ocorrencia where id_historico_ocorrencia = 96411")).toInt(), 1);
    e.Gravar(*e.MainTable);
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.historico_ocorrencia where id_historico_ocorrencia = 96411")).toInt(), 0);
}

// The remaining complement kinds: the bank number proposed, a general type shown as "."
// and locked, a value type locked with "."; an unknown code leaves only an empty
// description. 95001's bank number is set here; 96406 is opened to every login and a
// value type 96407 is added for this case.
TEST_F(OcorrenciasAnexos, ComplementRuleForBankNumberGeneralValueAndUnknownTypes) {
    banco.exec(QStringLiteral(
        "delete from orbex_fin.ocorrencia_pagar_usuario where id_ocorrencia_pagar = 96406;"
        "update orbex_fin.titulo_pagar set numero_titulo_banco = '00190-778' where sequencial_titulo_pagar = 95001;"
        "insert into orbex_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,"
        " campo_modificacao, tipo_modificacao, atualiza_titulo) values (96407, 'TARIFA BANCÁRIA', 1, 'V', NULL, NULL, 0)"));
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    struct Caso {
        int tipo;
        QString complemento;  // the row's complement after leaving the type
        QString texto;        // the complement edit's text
        QString descricao;
        bool habilitado;
    };
    const Caso casos[] = {
        {96403, QStringLiteral("00190-778"), QStringLiteral("00190-778"), QStringLiteral("ALTERAÇÃO Nº BANCO"), true},
        {96406, QStringLiteral("."), QStringLiteral("."), QStringLiteral("BAIXA POR ACORDO"), false},
        {96407, QStringLiteral("."), QString(), QStringLiteral("TARIFA BANCÁRIA"), false},
        {96499, QString(), QString(), QString(), true},
    };
    e.AbreOcorrencias();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        seam.messages.clear();
        seam.OnShowModal([&](QWidget& janela) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(janela);
            o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(c.tipo);
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_THAT(seam.Texts(), IsEmpty());
            EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), c.complemento);
            EXPECT_EQ(o.MainTable->FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).AsString(), c.descricao);
            EXPECT_EQ(o.AdrockMaskEdit1->Text(), c.texto);
            EXPECT_EQ(o.AdrockMaskEdit1->EditMask(), QString());
            EXPECT_EQ(o.AdrockMaskEdit1->Enabled(), c.habilitado);
            seam.AnswerMessage(ui::mrNo);  // leaving unsaved
            return static_cast<int>(ui::mrCancel);
        });
        e.b_add_ocorrenciaClick(nullptr);
    }
    // The locked general type is stored with its ".".
    adiciona(e, 96406, QString());
    EXPECT_EQ(texto(QStringLiteral("select id_ocorrencia_pagar || ' ' || complemento from orbex_fin.historico_ocorrencia"
                                   " where id_historico_ocorrencia = %1").arg(ultimaOcorrencia(95001))),
              QStringLiteral("96406 ."));
}

// A type the login may not use is refused again before post, even when the type edit
// was never left: same message, nothing stored.
TEST_F(OcorrenciasAnexos, ATypeOfAnotherLoginIsRefusedBeforePost) {
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    e.AbreOcorrencias();
    std::vector<ui::Message> vistas;
    seam.OnShowModal([&](QWidget& janela) {
        auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(janela);
        o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(96406);
        o.MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("acordo 12"));
        seam.messages.clear();
        try {
            o.B_Grava->Click();
        } catch (const db::EAbort&) {
        }
        vistas = seam.messages;
        seam.AnswerMessage(ui::mrNo);  // leaving unsaved
        return static_cast<int>(ui::mrCancel);
    });
    e.b_add_ocorrenciaClick(nullptr);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].text, QStringLiteral("Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na oocorrencia a pagar: "
                                             "\"BAIXA POR ACORDO\".  Por favor, verifique!"));
    EXPECT_EQ(vistas[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(id_historico_ocorrencia::text, ',' order by 1) from orbex_fin.historico_ocorrencia"
                                   " where sequencial_titulo_pagar = 95001")),
              QStringLiteral("96411,96412"));
}

// A title being inserted is saved before its first occurrence, which then points to it;
// the title stays in edit.
TEST_F(OcorrenciasAnexos, AddingToATitleNeverSavedSavesTheTitleFirst) {
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    db::Query& t = *e.MainTable;
    t.Cancel();
    t.Insert();
    t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(39001);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetAsString(QStringLiteral("Posto Rodovia Diesel Ltda"));
    t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("OC-NOVO-1"));
    t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(250);
    adiciona(e, 96405, QString());
    EXPECT_EQ(t.State(), db::DataSetState::Edit);
    const QString chave = texto(QStringLiteral("select sequencial_titulo_pagar from orbex_fin.titulo_pagar where numero_titulo = 'OC-NOVO-1'"));
    ASSERT_FALSE(chave.isEmpty());
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(), chave);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(id_ocorrencia_pagar || ' ' || complemento, ',') from orbex_fin.historico_ocorrencia"
                                   " where sequencial_titulo_pagar = %1").arg(chave)),
              QStringLiteral("96405 ."));
}

// ---- Attachments ----------------------------------------------------------------

TEST_F(OcorrenciasAnexos, AttachmentStoredWithItsBytesAndChangedWithoutANewFile) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nota fiscal 7731.pdf"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("%PDF-1.4\n\x00\x01\xff fim", 16));
    }
    TF_Titulo_Pagar_Detalhe& e = editor(95002);
    e.tabAnexosShow(nullptr);
    // Without attachments only "Adiciona" acts.
    EXPECT_TRUE(e.B_AdicionaAnexos->Enabled());
    EXPECT_FALSE(e.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(e.B_ExcluiAnexos->Enabled());

    seam.AnswerFile(caminho);
    seam.OnShowModal([](QWidget& janela) {
        auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(janela);
        // Neither file nor description: the file is asked for first, then the description.
        EXPECT_THROW(a.B_Grava->Click(), db::EAbort);
        a.B_AnexoClick(nullptr);
        EXPECT_THROW(a.B_Grava->Click(), db::EAbort);
        a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Nota do fornecedor"));
        a.B_Grava->Click();
        return static_cast<int>(ui::mrOk);
    });
    e.B_AdicionaAnexosClick(nullptr);
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                            QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.")));
    const QString linha = QStringLiteral(
        "select nome_arquivo || '|' || descricao || '|' || encode(arquivo, 'hex') from orbex_fin.titulo_pagar_anexos"
        " where sequencial_titulo_pagar = 95002");
    EXPECT_EQ(texto(linha), QStringLiteral("nota fiscal 7731.pdf|Nota do fornecedor|") + QStringLiteral("255044462d312e340a0001ff2066696d"));
    EXPECT_TRUE(e.B_ModificaAnexos->Enabled());

    // Only the description changes: the stored bytes stay.
    seam.OnShowModal([](QWidget& janela) {
        auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(janela);
        a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Nota do fornecedor (2ª via)"));
        a.B_Grava->Click();
        return static_cast<int>(ui::mrOk);
    });
    e.B_ModificaAnexosClick(nullptr);
    EXPECT_EQ(texto(linha), QStringLiteral("nota fiscal 7731.pdf|Nota do fornecedor (2ª via)|") +
                                QStringLiteral("255044462d312e340a0001ff2066696d"));
}

TEST_F(OcorrenciasAnexos, AFileThatCannotBeReadStoresNothing) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("sumiu.pdf"));
    TF_Titulo_Pagar_Detalhe& e = editor(95002);
    e.tabAnexosShow(nullptr);
    seam.AnswerFile(caminho);
    seam.OnShowModal([this](QWidget& janela) {
        auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(janela);
        a.B_AnexoClick(nullptr);
        a.MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Comprovante"));
        EXPECT_THROW(a.B_Grava->Click(), db::EAbort);
        seam.AnswerMessage(ui::mrNo);  // leaving unsaved
        return static_cast<int>(ui::mrCancel);
    });
    e.B_AdicionaAnexosClick(nullptr);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("Não foi possível ler o arquivo \"") + caminho));
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.titulo_pagar_anexos where sequencial_titulo_pagar = 95002")).toInt(), 0);
}

TEST_F(OcorrenciasAnexos, OpeningWritesAPrivateFileUnderASafeNameAndRefusesPrograms) {
    struct Caso {
        QString armazenado;
        QByteArray bytes;
        QString nome;  // empty: refused
    };
    const Caso casos[] = {
        {QStringLiteral("boleto_15820.pdf"), QByteArray("%PDF-1.4 boleto"), QStringLiteral("boleto_15820.pdf")},
        {QStringLiteral("..\\..\\Windows\\..contrato.txt"), QByteArray("texto"), QStringLiteral("contrato.txt")},
        {QStringLiteral("../../home/x/.bashrc"), QByteArray("texto"), QStringLiteral("bashrc")},
        {QStringLiteral("a\x01" "b\nc.txt"), QByteArray("texto"), QStringLiteral("abc.txt")},
        {QStringLiteral("/"), QByteArray("texto"), QStringLiteral("anexo")},
        {QStringLiteral("instala.sh"), QByteArray("echo oi"), QString()},
        {QStringLiteral("NOTA.EXE"), QByteArray("qualquer"), QString()},
        {QStringLiteral("fatura.desktop"), QByteArray("[Desktop Entry]"), QString()},
        {QStringLiteral("fatura.pdf"), QByteArray("#!/bin/sh\nrm -rf ~"), QString()},
        {QStringLiteral("fatura.pdf"), QByteArray("\x7f" "ELF\x02\x01"), QString()},
        // Windows opens these without the trailing dot or blank: as programs.
        {QStringLiteral("NOTA.EXE."), QByteArray("qualquer"), QString()},
        {QStringLiteral("nota.exe "), QByteArray("qualquer"), QString()},
        {QStringLiteral("nota.exe. ."), QByteArray("qualquer"), QString()},
        {QStringLiteral("fatura.pdf."), QByteArray("%PDF-1.4"), QString()},
        {QStringLiteral("fatura.pdf\t"), QByteArray("%PDF-1.4"), QString()},
    };
    TF_Titulo_Pagar_Detalhe& e = editor(95001);
    e.tabAnexosShow(nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.armazenado.toStdString());
        banco.insert(QStringLiteral("orbex_fin.titulo_pagar_anexos"),
                     {{"ID_TITULO_PAGAR_ANEXOS", 96599}, {"SEQUENCIAL_TITULO_PAGAR", 95001}, {"DESCRICAO", QStringLiteral("x")},
                      {"NOME_ARQUIVO", c.armazenado}, {"ARQUIVO", c.bytes}});
        e.tabAnexosShow(nullptr);
        ASSERT_TRUE(e.Q_TituloPagarAnexos.Locate(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), 96599));
        abertos.clear();
        seam.messages.clear();
        e.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
        if (c.nome.isEmpty()) {
            EXPECT_THAT(abertos, IsEmpty());
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
            EXPECT_TRUE(seam.messages[0].text.contains(QStringLiteral("é um programa ou script e não será aberto")));
        } else {
            ASSERT_EQ(abertos.size(), 1u);
            const QFileInfo arquivo(abertos[0]);
            EXPECT_EQ(arquivo.fileName(), c.nome);
            EXPECT_EQ(arquivo.absolutePath(), QFileInfo(PastaAnexos()).absoluteFilePath());
            EXPECT_EQ(QFile::permissions(arquivo.absoluteFilePath()) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            EXPECT_EQ(QFile::permissions(PastaAnexos()) & 0x7077,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile lido(arquivo.absoluteFilePath());
            ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
            EXPECT_EQ(lido.readAll(), c.bytes);
        }
        banco.exec(QStringLiteral("delete from orbex_fin.titulo_pagar_anexos where id_titulo_pagar_anexos = 96599"));
    }
}

TEST_F(OcorrenciasAnexos, InvoiceAttachmentsFromItsDueDatesTitlesAndSettlements) {
    // Invoice 90001 has a due-date row (its advance 95006): the attachments of 95001,
    // which merely points to the invoice, stay out; the invoice's own and 95006's show.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.titulo_pagar_anexos values (96452, 95006, 'Recibo do adiantamento', 'recibo.pdf', '\\x2550');"
        "insert into orbex_fin.titulo_pagar_anexos values (96453, 95002, 'Boleto', 'boleto_7731.pdf', '\\x25');"
        // 80001 is a payment line of the settlement behind invoice 500001.
        "insert into orbex_fin.titulo_pagar_anexos values (96454, 80001, 'Comprovante', 'deposito.pdf', '\\x25');"));
    ASSERT_GT(banco.scalar(QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_nota_entrada = 90001")).toInt(), 0);
    struct Caso {
        qint64 nota;
        QStringList linhas;  // origin | file
    };
    const Caso casos[] = {
        {90001, {QStringLiteral("Nota Entrada|nota_15820.pdf"), QStringLiteral("Título - ADT-001|recibo.pdf")}},
        {90002, {QStringLiteral("Título - 7731/1|boleto_7731.pdf")}},
        {500001, {QStringLiteral("Título - |deposito.pdf")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        QStringList vistas;
        seam.OnShowModal([&](QWidget& janela) {
            auto& w = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(janela);
            db::Query& q = w.Q_NotaEntradaAnexos;
            for (q.First(); !q.Eof(); q.Next())
                vistas << q.FieldByName(QStringLiteral("ORIGEM")).AsString() + QLatin1Char('|') + q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
            // The invoice's own file opens from its own table.
            q.First();
            w.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr);
            return static_cast<int>(ui::mrCancel);
        });
        abertos.clear();
        TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(c.nota);
        EXPECT_EQ(vistas, c.linhas);
        ASSERT_EQ(abertos.size(), 1u);
        EXPECT_EQ(QFileInfo(abertos[0]).fileName(), c.linhas[0].section(QLatin1Char('|'), 1));
    }
    // An invoice without any related attachment: the warning and no window.
    seam.messages.clear();
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(90003);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
}

}  // namespace
