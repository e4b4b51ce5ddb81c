// The manual outgoing invoices through their screens on a small plant of their own
// (company 901 on a fresh clone of the base template, headless, the modal seam
// scripted): the list with its status boxes, the editor opened by the list's commands
// as the users and the billing detail open it, the record's checks before post, the
// save's lock and numbering, the release for a new print, and the reference-invoice
// and fiscal-coupon panels.
//
// Plant: company 901 "FRIG" (country 55), currency 1, sales parameters with species
// "NFe" series "1", rural-producer series "920"; customers 99601 (active), 99602
// (inactive entity), 99603 (blocked: its latest block entry is "B"); carrier 99601
// with an inactive entity; categories 99601 sale, 99602 complement, 99603 fiscal
// coupon, 99604 rural-producer NF-e, 99605 without fiscal validity ("REC"/"U"),
// 99606 export, 99607 without manual invoices, 99608 closed to the company; ECF 1
// (point of sale 9901) with coupons 15 (twice on other days) and 16.

#include <QDate>

#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

struct Gravacao {
    bool gravou = false;
    QString erro;  // a raised error's text (a refusal with a message box leaves it empty)
};

class NotaAvulsaTelas : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais) values (901, 'Planta Teste', 'FRIG', 1058);"
            "insert into orbex_fin.indice (codigo_indice, descricao) values (1, 'Real');"
            "update orbex.config_orbex set moeda_nacional = 1, calculo_faturamento = null, ativa_log_auditoria = 0;"
            "insert into orbex_ven.parametros (codigo_empresa, especie, serie, utiliza_nfe, identificacao_ambiente_nfe,"
            "  controla_numeracao_nota, serie_nfe_sai_produtor_rural, especie_nfe_sai_produtor_rural)"
            "  values (901, 'NFe', '1', 0, 2, 1, '920', 'NFe');"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa) values (99601, 99601, 1), (99602, 99602, 0), (99603, 99603, 1);"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) values"
            "  (99601, 99601, 'Casa de Carnes Pioneira', '11111111000111', 'MS'),"
            "  (99602, 99602, 'Açougue Fechado', '22222222000122', 'MS'),"
            "  (99603, 99603, 'Mercado Bloqueado', '33333333000133', 'MS');"
            "insert into orbex_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) values"
            "  (99601, 99603, date '2026-01-01', 'L'), (99602, 99603, date '2026-02-01', 'B');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) values (99601, 99602, 'Transportes Parados');"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permite_nota_avulsa, operacao,"
            "  nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, gera_doc_sem_validade_fiscal, especie, serie,"
            "  sub_operacao, permissao_empresa) values"
            "  (99601, 'Venda Avulsa', 1, 'V', 0, 0, 0, 0, null, null, null, 0),"
            "  (99602, 'Complemento de Preço', 1, 'V', 1, 0, 0, 0, null, null, null, 0),"
            "  (99603, 'Venda com Cupom', 1, 'V', 0, 1, 0, 0, null, null, null, 0),"
            "  (99604, 'NF-e Produtor Rural', 1, 'C', 0, 0, 1, 0, null, null, null, 0),"
            "  (99605, 'Recibo', 1, 'O', 0, 0, 0, 1, 'REC', 'U', null, 0),"
            "  (99606, 'Exportação', 1, 'V', 0, 0, 0, 0, null, null, 'EXP', 0),"
            "  (99607, 'Sem Nota Avulsa', 0, 'V', 0, 0, 0, 0, null, null, null, 0),"
            "  (99608, 'Outra Empresa', 1, 'V', 0, 0, 0, 0, null, null, null, 1);"
            "insert into orbex_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, nome_pdv) values (9901, 901, 1, 'Caixa 1');"
            "insert into orbex_pdv.parametro_empresa (codigo_empresa) values (901);"
            "insert into orbex_pdv.pdv (sequencial_pdv, codigo_empresa) values (9901, 901);"
            "insert into orbex_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) values (9965, '65');"));
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(901)")};
        empresa.ExecSQL();
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    QString hoje() const { return QDate::currentDate().toString(Qt::ISODate); }
    // A stored manual invoice of company 901 issued today.
    void nota(int chave, double numero, const QVariant& situacao = {}, const QVariant& idNfe = {}, int notaManual = 0) const {
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", chave}, {"codigo_empresa", 901}, {"especie", "NFe"},
                                             {"serie", "1"}, {"nota_saida", numero}, {"origem", "M"}, {"situacao", situacao},
                                             {"data_emissao", hoje()}, {"data_saida", hoje()}, {"codigo_indice", 1},
                                             {"codigo_cliente", 99601}, {"sequencial_categoria_pedido", 99601},
                                             {"total_produtos", 100}, {"valor_total", 100}, {"id_nota_fiscal", idNfe},
                                             {"nota_manual", notaManual}});
    }

    // The editor on a new invoice: `preenche` types into it, then it saves.
    Gravacao nova(const std::function<void(TF_Nota_Avulsa_Detalhe&, db::Query&)>& preenche) {
        Gravacao r;
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            preenche(d, *d.MainTable);
            r = grava(d);
            return int(ui::mrOk);
        });
        lista->B_Novo->Click();
        return r;
    }
    // The editor on the list's current invoice through "&Altera".
    Gravacao altera(const std::function<void(TF_Nota_Avulsa_Detalhe&, db::Query&)>& preenche) {
        Gravacao r;
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            preenche(d, *d.MainTable);
            r = grava(d);
            return int(ui::mrOk);
        });
        lista->B_Altera->Click();
        return r;
    }
    static Gravacao grava(TF_Nota_Avulsa_Detalhe& d) {
        try {
            d.B_Grava->Click();
            return {true, {}};
        } catch (const db::EAbort&) {
            desiste(d);
            return {false, {}};
        } catch (const db::EDatabaseError& e) {
            desiste(d);
            return {false, e.Message()};
        }
    }
    // What "Não" to the closing question does: the editor leaves without saving.
    static void desiste(TF_Nota_Avulsa_Detalhe& d) {
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
    }
    // What a user types on every new invoice: the customer and the category (each
    // field left as the user leaves it), the products total.
    static void basico(TF_Nota_Avulsa_Detalhe& d, db::Query& q, int categoria, int cliente = 99601) {
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(cliente);
        d.DBEditClienteExit(d.DBEditCliente);
        d.DBEditCategoriaEnter(d.DBEditCategoria);
        q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(categoria);
        d.DBEditCategoriaExit(d.DBEditCategoria);
        q.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).SetAsFloat(250);
        q.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(250);
    }
    void reabreLista() {
        lista->Q_Nota_Saida.Close();
        lista->FormShow(lista);
    }
    QString ultimaMensagem() const { return seam.messages.empty() ? QString() : seam.messages.back().text; }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = nullptr;
};

TEST_F(NotaAvulsaTelas, EachNumberingPathThroughTheEditor) {
    base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", 99690}, {"codigo_empresa", 901}, {"especie", "REC"},
                                         {"serie", "U"}, {"nota_saida", 41}, {"origem", "M"}});
    base.insert("orbex_mat.nota_entrada", {{"sequencial_nota_entrada", 99691}, {"codigo_empresa", 901}, {"origem", "D"},
                                           {"especie", "NFe"}, {"serie", "1"}, {"nota_entrada", 57}});
    struct Caso {
        const char* nome;
        const char* preparo;  // SQL run before the list is shown again
        int categoria;
        const char* especie;
        const char* serie;
        double numero;  // -1: the invoice's own key
    };
    const Caso casos[] = {
        {"sem validade fiscal: a espécie e a série da categoria", "select 1", 99605, "REC", "U", 42},
        {"numeração controlada: acima da entrada 'D' da faixa", "select 1", 99601, "NFe", "1", 58},
        {"regra dos seis dígitos",
         "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, especie, serie, nota_entrada)"
         " values (99692, 901, 'F', 'NFe', '1', 999999)",
         99601, "NFe", "1", 1000001},
        {"METODO_A sem NF-e: a chave da nota",
         "update orbex.config_orbex set calculo_faturamento = 'METODO_A';"
         "update orbex_fis.empresa set ramo_atividade = 'AGRI' where codigo_empresa = 901",
         99601, "NFe", "", -1},
        {"gerador da NF-e em produção",
         "update orbex.config_orbex set calculo_faturamento = null;"
         "update orbex_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 901;"
         "update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 901",
         99601, "NFe", "1", 1000002},
        {"série do produtor rural (920) pelo gerador", "select 1", 99604, "NFe", "920", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QString::fromUtf8(c.preparo));
        reabreLista();
        double chave = 0;
        const Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
            basico(d, q, c.categoria);
            chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        });
        ASSERT_TRUE(g.gravou) << g.erro.toStdString();
        const QString onde = QStringLiteral(" from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(qint64(chave));
        EXPECT_EQ(valor(QStringLiteral("select especie") + onde).toString(), QString::fromLatin1(c.especie));
        EXPECT_EQ(valor(QStringLiteral("select serie") + onde).toString(), QString::fromLatin1(c.serie));
        EXPECT_EQ(valor(QStringLiteral("select nota_saida") + onde).toDouble(), c.numero < 0 ? chave : c.numero);
        EXPECT_EQ(valor(QStringLiteral("select origem") + onde).toString(), QStringLiteral("M"));
    }
}

TEST_F(NotaAvulsaTelas, SavedReopenedAlteredDeleted) {
    double chave = 0;
    const Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_FRETE")).AsString(), QStringLiteral("C"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString(), QStringLiteral("P"));
        basico(d, q, 99601);
        q.FieldByName(QStringLiteral("OBSERVACOES_CORPO")).SetAsString(QStringLiteral("Primeira via; 'aspas' -- e acentuação"));
        chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    });
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    const QString onde = QStringLiteral(" from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(qint64(chave));
    EXPECT_EQ(valor(QStringLiteral("select observacoes_corpo") + onde).toString(), QStringLiteral("Primeira via; 'aspas' -- e acentuação"));
    EXPECT_EQ(valor(QStringLiteral("select finalidade_emissao") + onde).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("select tipo_frete") + onde).toString(), QStringLiteral("C"));

    // Reopened from the list: the row it lists, altered and saved again.
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
    EXPECT_EQ(lista->Q_Nota_Saida.FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString(), QStringLiteral("Casa de Carnes Pioneira"));
    EXPECT_EQ(lista->Q_Nota_Saida.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).AsString(), QStringLiteral("Venda Avulsa"));
    const Gravacao a = altera([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        EXPECT_EQ(q.State(), db::DataSetState::Edit);
        EXPECT_EQ(d.especie_inicial, QStringLiteral("NFe"));
        q.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(312.45);
        q.FieldByName(QStringLiteral("PESO_LIQUIDO")).SetAsFloat(1200.5);
    });
    ASSERT_TRUE(a.gravou) << a.erro.toStdString();
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_total") + onde).toDouble(), 312.45);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select peso_liquido") + onde).toDouble(), 1200.5);
    EXPECT_EQ(valor(QStringLiteral("select nota_saida") + onde).toDouble(), 1);

    // Deleted: refused while it has an item, then gone with its receivable titles.
    base.exec(QStringLiteral("insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) values (99601, %1)")
                  .arg(qint64(chave)));
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
    EXPECT_THROW(lista->B_Exclui->Click(), db::EAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."));
    base.exec(QStringLiteral("delete from orbex_mat.item_nota_servico"));
    seam.AnswerMessage(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(valor(QStringLiteral("select count(*)") + onde).toInt(), 0);
}

TEST_F(NotaAvulsaTelas, EachCheckBeforePostWithItsMessage) {
    base.exec(QStringLiteral("insert into orbex_ven.porto (sequencial_porto, descricao) values (1, 'Santos')"));
    struct Caso {
        const char* nome;
        std::function<void(TF_Nota_Avulsa_Detalhe&, db::Query&)> preenche;
        const char* mensagem;
        bool levantada;  // reaches the error window instead of a message box
    };
    const Caso casos[] = {
        {"sem emissão", [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("DATA_EMISSAO")).Clear(); },
         "É necessário informar a Data de Emissão da Nota! Por favor, verifique!", false},
        {"sem saída", [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("DATA_SAIDA")).Clear(); },
         "É necessário informar a Data de Saída da Nota! Por favor, verifique!", false},
        {"sem total dos produtos", [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).Clear(); },
         "É necessário informar o Total dos Produtos! Por favor, verifique!", false},
        {"sem moeda", [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("CODIGO_INDICE")).Clear(); },
         "É necessário informar a Moeda! Por favor, verifique!", false},
        {"série de produtor rural 970",
         [](auto& d, auto& q) { basico(d, q, 99604); q.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("970")); },
         "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros "
         "Comerciais, aba Faturamento!",
         false},
        {"complemento sem nota referenciada", [](auto& d, auto& q) { basico(d, q, 99602); }, "Nota Referencia deve ser informada.", false},
        {"cupom sem ECF", [](auto& d, auto& q) { basico(d, q, 99603); },
         "ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!", false},
        {"cupom sem número",
         [](auto& d, auto& q) {
             basico(d, q, 99603);
             q.FieldByName(QStringLiteral("CODIGO_PDV")).SetAsInteger(1);
             d.DBEditCodigoPdvExit(d.DBEditCodigoPdv);
         },
         "ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!", true},
        {"cupom sem data",
         [](auto& d, auto& q) {
             basico(d, q, 99603);
             q.FieldByName(QStringLiteral("CODIGO_PDV")).SetAsInteger(1);
             d.DBEditCodigoPdvExit(d.DBEditCodigoPdv);
             q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsInteger(16);
         },
         "ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!", false},
        {"venda a cliente bloqueado", [](auto& d, auto& q) { basico(d, q, 99601, 99603); },
         "Não é possível realizar esta operação com um cliente bloqueado.", false},
        {"pedido inexistente",
         [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).SetAsInteger(424242); },
         "Pedido inexistente!", false},
        {"categoria sem nota avulsa", [](auto& d, auto& q) { basico(d, q, 99607); }, "Categoria informada não permite fazer nota avulsa.", false},
        {"categoria de outra empresa", [](auto& d, auto& q) { basico(d, q, 99608); },
         "Categoria não encontrada ou não permitida para a Empresa da Nota!", false},
        {"sem categoria",
         [](auto& d, auto& q) {
             basico(d, q, 99601);
             q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Clear();
         },
         "Categoria não encontrada ou não permitida para a Empresa da Nota!", false},
        {"exportação sem porto", [](auto& d, auto& q) { basico(d, q, 99606); },
         "Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto Embarque da aba "
         "transportes! Por favor verifique!",
         false},
        {"transportadora inativa",
         [](auto& d, auto& q) { basico(d, q, 99601); q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsInteger(99601); },
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        const Gravacao g = nova(c.preenche);
        EXPECT_FALSE(g.gravou);
        EXPECT_EQ(c.levantada ? g.erro : ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_saida where codigo_empresa = 901")).toInt(), 0);
    }

    // An inactive customer is refused when its field is left
    seam.messages.clear();
    const Gravacao inativo = nova([](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(99602);
        EXPECT_THROW(d.DBEditClienteExit(d.DBEditCliente), db::EAbort);
        // and by the save too, when the field was never left.
        basico(d, q, 99601);
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(99602);
    });
    EXPECT_FALSE(inativo.gravou);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

TEST_F(NotaAvulsaTelas, ANewTotalWithSettledOrInstructedTitlesIsRefusedAndRolledBack) {
    nota(99610, 5);
    base.exec(QStringLiteral(
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_nota_saida, valor) values"
        "  (99611, 901, 99610, 50), (99612, 901, 99610, 50);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida)"
        "  values (99611, 99611, 99610), (99612, 99612, 99610);"
        "insert into orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, origem)"
        "  values (99611, 1, 99611, 'A'), (99612, 1, 99612, 'M')"));
    reabreLista();
    const auto novoTotal = [this](double total) {
        EXPECT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99610));
        return altera([total](TF_Nota_Avulsa_Detalhe&, db::Query& q) { q.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(total); });
    };
    const QString titulos = QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_nota_saida = 99610");
    Gravacao g = novoTotal(120);
    EXPECT_EQ(g.erro, QStringLiteral("A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título"));
    // The automatic instruction of the first title was deleted before the refusal: the
    // rollback brings it back.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber in (99611, 99612)")).toInt(), 2);
    EXPECT_EQ(valor(titulos).toInt(), 2);

    base.exec(QStringLiteral("update orbex_fin.titulo_receber set data_baixa = date '2026-03-01' where sequencial_titulo_receber = 99612"));
    g = novoTotal(130);
    EXPECT_EQ(g.erro, QStringLiteral("A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota"));

    base.exec(QStringLiteral("update orbex_fin.titulo_receber set data_baixa = null; delete from orbex_fin.instrucao_titulo where origem = 'M'"));
    g = novoTotal(140);
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_EQ(valor(titulos).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber in (99611, 99612)")).toInt(), 0);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_total from orbex_mat.nota_saida where sequencial_nota_saida = 99610")).toDouble(), 140);
}

TEST_F(NotaAvulsaTelas, TheExclusiveLockLastsUntilTheSaveCommits) {
    base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1 where codigo_empresa = 901"));
    reabreLista();
    std::unique_ptr<db::Database> segunda = base.openSession(QStringLiteral("Segunda"));
    std::thread outra;
    bool esperou = false;
    const Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        basico(d, q, 99601);
        // Inside the save, after the post: another workstation's incoming invoice waits.
        d.OnCommit = [&](bool) {
            outra = std::thread([&] {
                db::Query entrada(*segunda);
                entrada.SQL = {QStringLiteral("insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) values (99699, 901)")};
                entrada.ExecSQL();
            });
            esperou = base.waitForLockWait();
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = 99699")).toInt(), 0);
        };
    });
    outra.join();
    F_Nota_Avulsa_Detalhe->OnCommit = [](bool) {};
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = 99699")).toInt(), 1);
}

TEST_F(NotaAvulsaTelas, HandPrintedInvoiceIsIssuedWithItsSaveOnly) {
    base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_A'"));
    reabreLista();
    double chave = 0;
    Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        EXPECT_TRUE(d.DBCheckBoxNotaManual->Visible());
        basico(d, q, 99601);
        q.FieldByName(QStringLiteral("NOTA_MANUAL")).SetAsInteger(1);
        chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        d.OnCommit = [](bool) { throw db::EDatabaseError(QStringLiteral("falha depois do post")); };
    });
    F_Nota_Avulsa_Detalhe->OnCommit = [](bool) {};
    EXPECT_EQ(g.erro, QStringLiteral("falha depois do post"));
    const QString onde = QStringLiteral(" from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(qint64(chave));
    EXPECT_EQ(valor(QStringLiteral("select count(*)") + onde).toInt(), 0);

    nota(99620, 7);
    reabreLista();
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99620));
    g = altera([](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        q.FieldByName(QStringLiteral("NOTA_MANUAL")).SetAsInteger(1);
        d.OnCommit = [](bool) { throw db::EDatabaseError(QStringLiteral("falha depois do post")); };
    });
    F_Nota_Avulsa_Detalhe->OnCommit = [](bool) {};
    EXPECT_FALSE(g.gravou);
    EXPECT_TRUE(valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = 99620")).isNull());
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99620));
    g = altera([](TF_Nota_Avulsa_Detalhe&, db::Query& q) { q.FieldByName(QStringLiteral("NOTA_MANUAL")).SetAsInteger(1); });
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = 99620")).toString(), QStringLiteral("I"));

    // Issued: shown without edit; deletable because it was printed by hand.
    lista->CkbEmitidas->SetChecked(true);
    lista->B_LocalizaClick(nullptr);
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99620));
    EXPECT_TRUE(lista->B_Exclui->Enabled());
    seam.OnShowModal([](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Browse);
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_TRUE(d.DBEditCliente->ReadOnly());
        return int(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

TEST_F(NotaAvulsaTelas, TwoWorkstationsSavingAtOnceGetDifferentNumbers) {
    double chave = 0;
    std::unique_ptr<testsupport::SegundaEstacao> outra;
    const Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        basico(d, q, 99601);
        chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat(), 1);
        // The other workstation takes number 1 of the range under the range's lock and
        // commits once this save waits on that lock.
        outra = std::make_unique<testsupport::SegundaEstacao>(
            base, QStringList{QStringLiteral("select pg_advisory_xact_lock(4486, hashtext('NOTA:901:1:NFE'))"),
                              QStringLiteral("insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie,"
                                             " nota_saida, origem) values (99630, 901, 'NFe', '1', 1, 'M')")});
    });
    EXPECT_EQ(outra->Termina(), "");
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select nota_saida from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(qint64(chave))).toDouble(), 2);
}

TEST_F(NotaAvulsaTelas, ReleaseForANewPrint) {
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 99641}, {"situacao", "A"}});
    nota(99640, 8, "I", 99641);
    nota(99642, 9, "I");
    lista->CkbEmitidas->SetChecked(true);
    reabreLista();
    const auto libera = [this](int chave) {
        EXPECT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
        seam.AnswerMessage(ui::mrYes);
        lista->SpeedButton1Click(nullptr);
        return valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(chave)).toString();
    };
    const QString auditoria = QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Nota_Avulsa' and action = 'REIMPRESSAO'");
    EXPECT_EQ(libera(99640), QStringLiteral("I"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A NF-e desta nota já está autorizada ou cancelada: a nota não pode ser liberada para nova impressão."));
    base.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)"));
    EXPECT_EQ(libera(99642), QStringLiteral("I"));
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("permissão")));
    EXPECT_EQ(valor(auditoria).toInt(), 0);
    base.exec(QStringLiteral("update orbex.usuario_permissao set no_update = 0"));
    EXPECT_EQ(libera(99642), QStringLiteral("G"));
    EXPECT_EQ(seam.messages[seam.messages.size() - 2].text, QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Processo concluído com sucesso!"));
    EXPECT_EQ(valor(auditoria).toInt(), 1);
    // The list came back on the released invoice, now in emission.
    EXPECT_EQ(lista->Q_Nota_Saida.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString(), QStringLiteral("G"));
}

TEST_F(NotaAvulsaTelas, StatusBoxesLegendsAndTheBillingDetailsHiddenUse) {
    nota(99650, 11);
    nota(99651, 12, "G");
    nota(99652, 13, "I");
    nota(99653, 14, "C");
    nota(99654, 15, "R");
    nota(99655, 16);
    base.exec(QStringLiteral("insert into orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)"
                             " values (99655, 99655, 'Total difere dos itens')"));
    reabreLista();
    EXPECT_EQ(lista->CkbAbertas->Caption(), QStringLiteral("* Não Emitidas"));
    EXPECT_EQ(lista->CkbDivergentes->Caption(), QStringLiteral("* Divergentes"));
    EXPECT_EQ(lista->CkbEmEmissao->Caption(), QStringLiteral("* Em Emissão"));
    EXPECT_EQ(lista->CkbCanceladas->FontColor(), ui::clRed);
    const auto situacoes = [this] {
        QStringList s;
        for (lista->Q_Nota_Saida.First(); !lista->Q_Nota_Saida.Eof(); lista->Q_Nota_Saida.Next())
            s << lista->Q_Nota_Saida.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
        s.sort();
        return s.join(QString());
    };
    EXPECT_EQ(situacoes(), QStringLiteral("DGP"));
    for (ui::TCheckBox* c : {lista->CkbEmitidas, lista->CkbCanceladas, lista->CkbDenegadas}) c->SetChecked(true);
    lista->B_LocalizaClick(nullptr);
    EXPECT_EQ(situacoes(), QStringLiteral("CDGIPR"));
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99653));
    EXPECT_FALSE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled());
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99652));
    EXPECT_TRUE(lista->B_Altera->Enabled());
    EXPECT_FALSE(lista->B_Exclui->Enabled());
    for (ui::TCheckBox* c : {lista->CkbAbertas, lista->CkbDivergentes, lista->CkbEmEmissao, lista->CkbEmitidas, lista->CkbCanceladas,
                             lista->CkbDenegadas})
        c->SetChecked(false);
    lista->B_LocalizaClick(nullptr);
    EXPECT_TRUE(lista->Q_Nota_Saida.IsEmpty());

    // The billing detail: the list created hidden, its browse text wrapped with the
    // invoice's key, opened, and "&Altera" on the one row it lists.
    TF_Nota_Avulsa* oculta = ui::Create<TF_Nota_Avulsa>(nullptr);
    oculta->Q_Empresa.Close();
    oculta->Q_Empresa.Open();
    oculta->Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), 901);
    oculta->CkbAbertas->SetChecked(true);
    oculta->CkbDivergentes->SetChecked(true);
    oculta->CkbEmEmissao->SetChecked(true);
    db::Query& q = oculta->Q_Nota_Saida;
    q.SQL = QStringList{QStringLiteral("select * from (") + q.SQLText() +
                        QStringLiteral(") where sequencial_nota_saida = :sequencial_nota_saida")};
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(901);
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(99651);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    bool editou = false;
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
        editou = d.MainTable == &oculta->Q_Nota_Saida && d.MainTable->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger() == 12;
        // In emission: the editor is locked.
        EXPECT_TRUE(d.DBEditCliente->ReadOnly());
        return int(ui::mrCancel);
    });
    oculta->B_Altera->Click();
    oculta->Free();
    EXPECT_TRUE(editou);
}

TEST_F(NotaAvulsaTelas, ReferenceInvoiceTypedAndSearched) {
    base.exec(QStringLiteral(
        "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz) values"
        "  (99604, 99601, 'Casa de Carnes Pioneira Filial', '11111111000292', '11111111000111');"));
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 99661}, {"situacao", "A"}});
    base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", 99660}, {"codigo_empresa", 901}, {"especie", "NFe"}, {"serie", "1"},
                                         {"nota_saida", 300}, {"origem", "F"}, {"data_emissao", "2026-02-10"}, {"codigo_cliente", 99604},
                                         {"id_nota_fiscal", 99661}});
    Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        basico(d, q, 99602);
        EXPECT_TRUE(d.PanelReferencia->Visible());
        EXPECT_FALSE(d.PanelCupom->Visible());
        EXPECT_EQ(q.FieldByName(QStringLiteral("FINALIDADE_EMISSAO")).AsString(), QStringLiteral("2"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE_REFERENCIADA")).AsString(), QStringLiteral("NFe"));
        q.FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA")).SetAsInteger(299);
        EXPECT_THROW(d.DBEditNumeroReferenciaExit(d.DBEditNumeroReferencia), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Nota de Referência não encontrada!"));
        q.FieldByName(QStringLiteral("SERIE_REFERENCIADA")).Clear();
        EXPECT_THROW(d.DBEditNumeroReferenciaExit(d.DBEditNumeroReferencia), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("A série da nota de referência deve ser informada."));

        // The search, in the dialog enlarged for it: the group's invoice (the customer's
        // head office is the referenced invoice's customer's).
        const int largura = F_PesquisaGlobal2->Width();
        int larguraNaPesquisa = 0;
        seam.OnShowModal([&](QWidget&) {
            larguraNaPesquisa = F_PesquisaGlobal2->Width();
            EXPECT_EQ(F_PesquisaGlobal2->Word_Search->Width(), 439);
            EXPECT_EQ(F_PesquisaGlobal2->Query.RecordCount(), 1);
            return int(ui::mrOk);
        });
        d.B_Nota_ReferenciaClick(d.B_Nota_Referencia);
        EXPECT_EQ(larguraNaPesquisa, 693);
        EXPECT_EQ(F_PesquisaGlobal2->Width(), largura);
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA")).AsInteger(), 300);
        EXPECT_EQ(q.FieldByName(QStringLiteral("SERIE_REFERENCIADA")).AsString(), QStringLiteral("1"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).AsInteger(), 99661);
        // Typed again: found by number, species and series.
        q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).Clear();
        d.DBEditNumeroReferenciaExit(d.DBEditNumeroReferencia);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).AsInteger(), 99661);
    });
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select id_nota_fiscal_referencia from orbex_mat.nota_saida where codigo_empresa = 901 and origem = 'M'")).toInt(),
              99661);

    // A failing search gives the dialog back its size too.
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
        const int largura = F_PesquisaGlobal2->Width();
        base.exec(QStringLiteral("alter table orbex_fin.cliente rename column cgc_matriz to cgc_matriz_x"));
        EXPECT_THROW(d.B_Nota_ReferenciaClick(d.B_Nota_Referencia), db::EDatabaseError);
        base.exec(QStringLiteral("alter table orbex_fin.cliente rename column cgc_matriz_x to cgc_matriz"));
        EXPECT_EQ(F_PesquisaGlobal2->Width(), largura);
        return int(ui::mrCancel);
    });
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("ORIGEM"), QStringLiteral("M")));
    lista->B_Altera->Click();
}

TEST_F(NotaAvulsaTelas, FiscalCouponOneSeveralOrNone) {
    const auto cupom = [this](int id, int numero, const char* data) {
        base.insert("orbex_pdv.cupom", {{"id_cupom", id}, {"codigo_empresa", 901}, {"sequencial_pdv", 9901}, {"numero_cupom", numero},
                                        {"serie", 1}, {"data_emissao", data}, {"situacao", "A"}, {"id_modelo_documento_efd", 9965},
                                        {"valor_liquido", 12.5}});
        base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", id}, {"situacao", "A"}, {"modelo_documento", "65"}});
        base.insert("orbex_mat.nota_saida", {{"sequencial_nota_saida", id}, {"codigo_empresa", 901}, {"especie", "NFCe"}, {"serie", "1"},
                                             {"nota_saida", numero}, {"data_emissao", data}, {"id_cupom", id}, {"id_nota_fiscal", id},
                                             {"origem", "P"}});
    };
    cupom(99671, 15, "2026-03-10 09:00:00");
    cupom(99672, 15, "2026-03-11 10:00:00");
    cupom(99673, 16, "2026-03-11 11:00:00");
    const Gravacao g = nova([&](TF_Nota_Avulsa_Detalhe& d, db::Query& q) {
        basico(d, q, 99603);
        EXPECT_TRUE(d.PanelCupom->Visible());
        q.FieldByName(QStringLiteral("CODIGO_PDV")).SetAsInteger(7);
        EXPECT_THROW(d.DBEditCodigoPdvExit(d.DBEditCodigoPdv), db::EAbort);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"));
        q.FieldByName(QStringLiteral("CODIGO_PDV")).SetAsInteger(1);
        d.DBEditCodigoPdvExit(d.DBEditCodigoPdv);
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_PDV")).AsString(), QStringLiteral("Caixa 1"));
        // Without a date the number finds nothing to look in.
        q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsInteger(16);
        d.DBEditNumeroCupomExit(d.DBEditNumeroCupom);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a data de emissão realizar a pesquisa do cupom!"));
        q.FieldByName(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL")).SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        // None.
        q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsInteger(99);
        d.DBEditNumeroCupomExit(d.DBEditNumeroCupom);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).IsNull());
        // Several: the search opens on every coupon of the point of sale from the date on.
        int linhas = 0;
        seam.OnShowModal([&](QWidget&) {
            linhas = F_PesquisaGlobal2->Query.RecordCount();
            F_PesquisaGlobal2->Query.Locate(QStringLiteral("Id Nota"), 99672);
            return int(ui::mrOk);
        });
        q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsInteger(15);
        d.DBEditNumeroCupomExit(d.DBEditNumeroCupom);
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Foram encontrados 2 Cupons Fiscais com o número informado!"));
        EXPECT_EQ(linhas, 3);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).AsInteger(), 99672);
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).AsInteger(), 15);
        // One: typing a digit drops the previous reference, the exit finds coupon 16.
        QChar digito('1');
        d.DBEditNumeroCupomKeyPress(d.DBEditNumeroCupom, digito);
        EXPECT_TRUE(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).IsNull());
        q.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsInteger(16);
        d.DBEditNumeroCupomExit(d.DBEditNumeroCupom);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).AsInteger(), 99673);
    });
    ASSERT_TRUE(g.gravou) << g.erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select numero_cupom_fiscal || '/' || sequencial_pdv || '/' || id_nota_fiscal_referencia"
                                   "  from orbex_mat.nota_saida where codigo_empresa = 901 and origem = 'M'"))
                  .toString(),
              QStringLiteral("16/9901/99673"));
}

}  // namespace

namespace {

TEST_F(NotaAvulsaTelas, TheOperationsWithoutAControl) {
    base.insert("orbex_nfe.nota_fiscal", {{"id_nota_fiscal", 99681}, {"situacao", "A"}, {"emitente", 0}});
    nota(99680, 21, {}, 99681);
    nota(99682, 22);
    reabreLista();
    struct Caso {
        const char* nome;
        int chave;
        const char* preparo;
        std::function<void(TF_Nota_Avulsa&)> operacao;
        const char* mensagem;
        const char* tela;  // the form shown modally, when one is
    };
    const Caso casos[] = {
        {"e-doc sem NF-e", 99682, "select 1", [](TF_Nota_Avulsa& l) { l.b_eDocClick(nullptr); },
         "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", nullptr},
        {"cancelamento em papel: o diálogo do cancelamento", 99682, "select 1", [](TF_Nota_Avulsa& l) { l.b_cancelaClick(nullptr); },
         "", "F_Nota_Avulsa_Cancela"},
        {"cancelamento pelo emissor",  99680,
         "update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1 where codigo_empresa = 901",
         [](TF_Nota_Avulsa& l) { l.b_cancelaClick(nullptr); }, "Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex.",
         nullptr},
        {"duplicatas", 99682, "select 1", [](TF_Nota_Avulsa& l) { l.b_imprime_duplicataClick(nullptr); },
         "Não foi possível executar a impressão da(s) duplicata(s)!", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QString::fromUtf8(c.preparo));
        reabreLista();
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.chave));
        seam.messages.clear();
        seam.shownForms.clear();
        try {
            c.operacao(*lista);
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(seam.shownForms, c.tela ? std::vector<QString>{QString::fromLatin1(c.tela)} : std::vector<QString>{});
    }

    // The boleto print opens the print form on the current invoice; afterwards the
    // receivable titles link to the list's current invoice again.
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99682));
    seam.shownForms.clear();
    seam.OnShowModal([](QWidget&) { return int(ui::mrCancel); });
    lista->b_imprime_boletoClick(nullptr);
    EXPECT_EQ(seam.shownForms, std::vector<QString>{QStringLiteral("F_Nota_Faturada_Detalhe_Impressao")});
    ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99680));
    EXPECT_EQ(nota_saida::NotaAvulsaAtual().nota.toInt(), 99680);
}

}  // namespace
