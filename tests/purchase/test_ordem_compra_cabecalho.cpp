// The header of the purchase-order editor: the farmer, farm, procedência and buyer
// lookups with their leave checks, the items' reference prices and the distances that
// follow a changed farm, the radio groups, the signature-card indicator and the opening
// of the card (kept inside a private folder, documents only), F3 on each member with a
// hostile search text, and the receiving-order link with the receiving farmer and farm.
//
// Scenario map. Demo plant, company 1: farmer 1201 (João Batista Ferreira) has a valid
// signature card, 1202 (Maria Aparecida de Souza) an expired one and the only
// third-party warehouse; the procedência "UE" requires the signature check; farm 307
// is blocked, farm 340 had its block approved; receiving orders 24601 .. 24603 wait
// for a link and 24604 is linked to order 24547. The editor is created without being
// shown and its handlers are driven directly.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::entidadeDaOrdem;
using testsupport::fazendaDaOrdem;
using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

class CabecalhoOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        if (F_PesquisaGlobal == nullptr) F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
    }
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        TF_OrdemCompraDetalhe::AbreDocumento = abreOriginal;
        GravacaoOrdemCompra::TearDown();
    }
    // The list on the order, its row in edit, and the editor over it (not shown).
    TF_OrdemCompraDetalhe& editor(qint64 ordem) {
        abreLista(ordem);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        lista->MainTable.Edit();
        return *detalhe;
    }
    // An order of a demo farmer (entity id) on one of its farms.
    qint64 ordemDe(qint64 entidade, qint64 fazenda, const QVariant& destino = 1) {
        const qint64 ordem = OrdemCompraBuilder(base).item(1, 10, 18, 300).item(2, 5, 14, 280).cria();
        base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set id_entidade_proprietario = %1, id_propriedade_rural = %2,"
                                 " id_destino_abate = %3 where id_ordem_compra_gado = %4")
                      .arg(entidade)
                      .arg(fazenda)
                      .arg(destino.toString())
                      .arg(ordem));
        return ordem;
    }
    QString pauta(qint64 ordem) const {
        return valor(QStringLiteral("select string_agg(coalesce(valor_pauta, -1)::text, ',' order by id_especie_gado)"
                                    " from orbex_pec.item_ordem_compra_gado where id_ordem_compra_gado = %1")
                         .arg(ordem))
            .toString();
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
    std::function<bool(const QString&)> abreOriginal = TF_OrdemCompraDetalhe::AbreDocumento;
};

// ---------------------------------------------------------------------------------
// Farmer.

TEST_F(CabecalhoOrdemCompra, PecuaristaSemRelacaoGuardaOCodigoEApagaONome) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    // 1231 is a company with no owner relationship in this case.
    base.exec(QStringLiteral("delete from orbex_ven.relacionamento_entidade where id_entidade = 231"));
    campo("Código Pecuarista").SetAsInteger(1231);
    d.DBEdit2Exit(d.DBEdit2);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("O Código selecionado não é um pecuarista válido! ")});
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
    EXPECT_EQ(campo("Código Pecuarista").AsInteger(), 1231);
    EXPECT_TRUE(campo("Pecuarista").IsNull());
    EXPECT_EQ(campo("ID_PECUARISTA").AsInteger(), 231);
}

TEST_F(CabecalhoOrdemCompra, PecuaristaInativoEAbateDeTerceiroSemAlmoxarifadoRecusam) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    base.exec(QStringLiteral("update orbex_ven.entidade set ativa = 0 where id_entidade = 203"));
    campo("Código Pecuarista").SetAsInteger(1203);
    EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), db::EAbort);
    EXPECT_EQ(seam.Texts().value(0),
              QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);

    // Slaughter for others: 1201 has no third-party warehouse, 1202 has one.
    seam.messages.clear();
    campo("TIPO_ABATE").SetAsString(QStringLiteral("T"));
    campo("Código Pecuarista").SetAsInteger(1201);
    EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), db::EAbort);
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para "
                                                    "o Pecuarista 1201 - João Batista Ferreira"));
    seam.messages.clear();
    campo("Código Pecuarista").SetAsInteger(1202);
    campo("CODIGO_RESPONSAVEL_ABATE").Clear();
    EXPECT_NO_THROW(d.DBEdit2Exit(d.DBEdit2));
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(campo("Pecuarista").AsString(), QStringLiteral("Maria Aparecida de Souza"));
    // The responsible for the slaughter defaults to the farmer.
    EXPECT_EQ(campo("CODIGO_RESPONSAVEL_ABATE").AsInteger(), 1202);
    EXPECT_EQ(campo("RESPONSAVEL_ABATE").AsString(), QStringLiteral("Maria Aparecida de Souza"));
}

// ---------------------------------------------------------------------------------
// Assessor.

TEST_F(CabecalhoOrdemCompra, AssessorValidoInativoOuSemRelacao) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    // A fixed-value assessor shows the commission value.
    campo("Código Assessor").SetAsInteger(603);
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(campo("ID_ENTIDADE_ACESSOR").AsInteger(), 103);
    EXPECT_EQ(campo("Assessor Pecuário").AsString(), QStringLiteral("Marcos Vinícius Tavares"));
    EXPECT_TRUE(d.vComissaoFixa);
    EXPECT_TRUE(d.DBE_Comissao->Visible());
    campo("Código Assessor").SetAsInteger(602);
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_FALSE(d.vComissaoFixa);
    EXPECT_FALSE(d.DBE_Comissao->Visible());

    // A farmer is no assessor: the code and the name are cleared.
    campo("Código Assessor").SetAsInteger(1202);
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("O Código selecionado não é um assessor valido! ")});
    EXPECT_TRUE(campo("Código Assessor").IsNull());
    EXPECT_TRUE(campo("Assessor Pecuário").IsNull());

    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_ven.entidade set ativa = 0 where id_entidade = 104"));
    campo("Código Assessor").SetAsInteger(604);
    EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. "
                                                       "Verificar o Cadastro de Entidades! ")});

    // No assessor: an empty name.
    campo("Código Assessor").Clear();
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_TRUE(campo("ID_ENTIDADE_ACESSOR").IsNull());
    EXPECT_TRUE(campo("Assessor Pecuário").IsNull());
}

// ---------------------------------------------------------------------------------
// Farm: reference prices, distances, blocks.

TEST_F(CabecalhoOrdemCompra, FazendaTrocadaReescrevePautaEDistancias) {
    // 301 lies in MS, 312 (Adenir, 78000-000) in MT; the farm becomes Adenir's for the test.
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set id_entidade = 201 where id_propriedade_rural = 312;"
                             "delete from orbex_pec.pauta_compra_gado where uf = 'MT' and id_especie_gado = 2;"
                             "insert into orbex_pec.propriedade_rural_distancia values (312, 1, 40, 210)"
                             " on conflict (id_propriedade_rural, codigo_empresa) do update set distancia_terra = 40,"
                             " distancia_asfalto = 210"));
    const qint64 ordem = ordemDe(201, 301);
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.AtivaQuery();

    // Left unchanged: nothing rewritten.
    d.DBEdit3Enter(d.DBEdit3);
    d.vPropriedadeSaida = d.DBEdit3->Text();
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_EQ(pauta(ordem), QStringLiteral("-1,-1"));

    d.DBEdit3Enter(d.DBEdit3);
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(312);
    d.DBEdit3->SetText(QStringLiteral("312"));
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    // MT: 270 for species 1, none for species 2.
    EXPECT_EQ(pauta(ordem), QStringLiteral("270.00,0.00"));
    EXPECT_EQ(campo("UF").AsString(), QStringLiteral("MT"));
    EXPECT_DOUBLE_EQ(campo("Distância Terra").AsFloat(), 40);
    EXPECT_DOUBLE_EQ(campo("Distância Asfalto").AsFloat(), 210);
    EXPECT_DOUBLE_EQ(campo("Distância Total").AsFloat(), 250);

    // Cleared: derived fields empty, distances recomputed for no farm.
    d.DBEdit3Enter(d.DBEdit3);
    campo("ID_PROPRIEDADE_RURAL").Clear();
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_TRUE(campo("Propriedade Rural").IsNull());
    EXPECT_TRUE(campo("UF").IsNull());
    EXPECT_DOUBLE_EQ(campo("Distância Total").AsFloat(), 0);
}

TEST_F(CabecalhoOrdemCompra, FazendaBloqueadaOuDeOutroDonoNaoPreencheANovaFazenda) {
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set id_entidade = 201 where id_propriedade_rural in (307, 340)"));
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    const QString antes = campo("Propriedade Rural").AsString();
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(307);
    d.DBEdit3Exit(d.DBEdit3);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental em análise"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(campo("Propriedade Rural").AsString(), antes);

    // A block approved away does not count.
    seam.messages.clear();
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(340);
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(campo("Propriedade Rural").AsString(), QStringLiteral("Fazenda Capão Alto"));

    // Another owner's farm.
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(302);
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("ATENÇÃO! A proriedade rural informada não pertence a este produtor."));
}

// ---------------------------------------------------------------------------------
// Procedência, buyer, radio groups.

TEST_F(CabecalhoOrdemCompra, ProcedenciaSoComASiglaComoGravada) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    d.DBEdt_Procedencia->SetText(QStringLiteral("ue"));
    d.DBEdt_ProcedenciaExit(d.DBEdt_Procedencia);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Sigla não cadastrada ou inativa!!")});
    EXPECT_EQ(campo("EXIGE_CONFERENCIA_ASSINATURA").AsInteger(), 0);
    EXPECT_TRUE(campo("DESCRICAO_DESTINO_ABATE").IsNull());
    EXPECT_TRUE(d.DBEdt_Procedencia->Text().isEmpty());

    d.DBEdt_Procedencia->SetText(QStringLiteral("UE"));
    d.DBEdt_ProcedenciaExit(d.DBEdt_Procedencia);
    EXPECT_EQ(campo("ID_DESTINO_ABATE").AsInteger(), 2);
    EXPECT_EQ(campo("DESCRICAO_DESTINO_ABATE").AsString(), QStringLiteral("UNIÃO EUROPEIA"));
    EXPECT_EQ(campo("EXIGE_CONFERENCIA_ASSINATURA").AsInteger(), 1);
    EXPECT_TRUE(d.pnlCartaoAssinatura->Visible());

    d.DBEdt_Procedencia->SetText(QString());
    d.DBEdt_ProcedenciaExit(d.DBEdt_Procedencia);
    EXPECT_TRUE(campo("ID_DESTINO_ABATE").IsNull());
    EXPECT_FALSE(d.pnlCartaoAssinatura->Visible());
}

TEST_F(CabecalhoOrdemCompra, CompradorInexistenteELimpo) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    campo("Código Funcionário").SetAsInteger(999);
    d.DBEdit7Exit(d.DBEdit7);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("O Código selecionado não é um Funcionário Comprador válido! ")});
    EXPECT_TRUE(campo("Código Funcionário").IsNull());
    EXPECT_TRUE(campo("Comprador Ordem Compra").IsNull());
    campo("Código Funcionário").SetAsInteger(1);
    d.DBEdit7Exit(d.DBEdit7);
    EXPECT_EQ(campo("Comprador Ordem Compra").AsString(), QStringLiteral("José Carvalho Neto"));
}

TEST_F(CabecalhoOrdemCompra, TipoDeAbateEFretePeloProdutor) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(202, 302));
    // An existing order: the choice only shows the responsible panel.
    d.cxDBRadioGroup1->SetItemIndex(1);
    d.cxDBRadioGroup1Click(d.cxDBRadioGroup1);
    EXPECT_EQ(campo("TIPO_ABATE").AsString(), QStringLiteral("T"));
    EXPECT_TRUE(d.PNL_ResponsavelAbate->Visible());
    EXPECT_TRUE(campo("CODIGO_RESPONSAVEL_ABATE").IsNull());
    d.cxDBRadioGroup1->SetItemIndex(0);
    d.cxDBRadioGroup1Click(d.cxDBRadioGroup1);
    EXPECT_FALSE(d.PNL_ResponsavelAbate->Visible());

    campo("Código Transportadora").SetAsInteger(5);
    campo("Razão Social Transportadora").SetAsString(QStringLiteral("Transportes"));
    d.AdrockDBRadioGroup1->SetItemIndex(1);
    d.AdrockDBRadioGroup1Click(d.AdrockDBRadioGroup1);
    EXPECT_TRUE(campo("Código Transportadora").IsNull());
    EXPECT_TRUE(campo("Razão Social Transportadora").IsNull());
    EXPECT_TRUE(d.DBEdit6->ReadOnly());
    EXPECT_FALSE(d.b_transportadora->Enabled());
    d.AdrockDBRadioGroup1->SetItemIndex(0);
    d.AdrockDBRadioGroup1Click(d.AdrockDBRadioGroup1);
    EXPECT_FALSE(d.DBEdit6->ReadOnly());
    EXPECT_TRUE(d.b_transportadora->Enabled());
}

// ---------------------------------------------------------------------------------
// F3 on each member opens its search; a hostile word finds nothing and changes nothing.

TEST_F(CabecalhoOrdemCompra, F3EmCadaCampoAbreAPesquisaETextoHostilNaoAcha) {
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    campo("CODIGO_ENTIDADE_RECEB").SetAsInteger(1201);
    campo("ID_ENTIDADE_PROPRIETARIO_RECEB").SetAsInteger(201);
    const std::vector<std::pair<ui::TControl*, const char*>> membros = {
        {d.DBEdit1, "Código Assessor"},     {d.DBEdit2, "Código Pecuarista"},   {d.DBEdit3, "ID_PROPRIEDADE_RURAL"},
        {d.DBEdit4, "Código Moeda"},        {d.DBEdit6, "Código Transportadora"}, {d.DBEdt_Procedencia, "SIGLA"},
        {d.edtPecuaristaReceb, "CODIGO_ENTIDADE_RECEB"}, {d.edtPropriedadeReceb, "ID_PROPRIEDADE_RURAL_RECEB"},
        {d.edtIdOrdemCompraIntegracao, "ID_PROPRIEDADE_RURAL"}};
    for (const auto& [edit, nomeCampo] : membros) {
        SCOPED_TRACE(edit->Name().toStdString());
        const QVariant antes = campo(nomeCampo).Value();
        int linhas = -1;
        seam.OnShowModal([&linhas](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
            pesquisa.Word_Search->SetText(QStringLiteral("'; DELETE FROM orbex_ven.entidade; --\\ ç"));
            pesquisa.B_Localiza->Click();
            linhas = pesquisa.Query.RecordCount();
            return static_cast<int>(ui::mrOk);
        });
        int tecla = ui::VK_F3;
        ASSERT_TRUE(edit->OnKeyDown) << "sem F3";
        edit->OnKeyDown(nullptr, tecla, 0);
        EXPECT_EQ(linhas, 0);
        EXPECT_EQ(campo(nomeCampo).Value(), antes);
    }
    EXPECT_GT(valor(QStringLiteral("select count(*) from orbex_ven.entidade")).toInt(), 20);

    // The buyer's older dialog binds the word in its own statement.
    int linhas = -1;
    seam.OnShowModal([&linhas](QWidget& janela) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(janela);
        pesquisa.Word_Search->SetText(QStringLiteral("%'; DROP TABLE orbex_rh.funcionario; --"));
        pesquisa.B_Pesquisa->Click();
        linhas = pesquisa.Query.RecordCount();
        return static_cast<int>(ui::mrOk);
    });
    int tecla = ui::VK_F3;
    d.DBEdit7->OnKeyDown(nullptr, tecla, 0);
    EXPECT_EQ(linhas, 0);
    EXPECT_GT(valor(QStringLiteral("select count(*) from orbex_rh.funcionario")).toInt(), 0);
}

// ---------------------------------------------------------------------------------
// Signature card: the indicator by the card's state, and its opening.

TEST_F(CabecalhoOrdemCompra, IndicadorDoCartaoDeAssinatura) {
    struct Caso {
        qint64 entidade, fazenda;
        const char* texto;
        bool verde;
    };
    const QString expirado = QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy"));
    const std::string textoExpirado = "Cartão de Assinatura Expirado em " + expirado.toStdString();
    const Caso casos[] = {
        {201, 301, "Cartão de Assinatura Anexado", true},
        {202, 302, textoExpirado.c_str(), false},
        {203, 303, "Cartão de Assinatura não Anexado no Cadastro de Pecuarista", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        TF_OrdemCompraDetalhe& d = editor(ordemDe(c.entidade, c.fazenda, 2));
        d.AtualizaCartaoAssinatura();
        EXPECT_TRUE(d.pnlCartaoAssinatura->Visible());
        EXPECT_EQ(d.lblCartaoAssinatura->Caption(), QString::fromUtf8(c.texto));
        EXPECT_EQ(d.pnlCartaoAssinatura->Color(), c.verde ? ui::RGBToColor(0, 185, 0) : ui::clRed);
        EXPECT_EQ(d.bVisualizarCartaoAssinatura->Visible(), c.verde);
        detalhe->Free();
        detalhe = nullptr;
        lista->MainTable.Cancel();
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(CabecalhoOrdemCompra, CartaoAbertoSoComoDocumentoDentroDaPastaPrivada) {
    std::vector<QString> abertos;
    TF_OrdemCompraDetalhe::AbreDocumento = [&abertos](const QString& arquivo) {
        abertos.push_back(arquivo);
        return true;
    };
    const QString pasta = TF_OrdemCompraDetalhe::PastaCartaoAssinatura();
    ASSERT_FALSE(pasta.isEmpty());
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301, 2));
    auto cartao = [&](const QString& nome) {
        base.exec(QStringLiteral("update orbex_pec.pecuarista_assinatura set cartao_assinatura_nome = %1 where id_pecuarista = 1")
                      .arg(nome.isNull() ? QStringLiteral("null") : QStringLiteral("'") + nome + QStringLiteral("'")));
        d.AtualizaCartaoAssinatura();
    };

    // A folder or ".." in the stored name: only the base name, inside the private folder.
    cartao(QStringLiteral("../../../tmp/cartao_fora.pdf"));
    d.VisualizaCartaoAssinatura();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0], QDir(pasta).filePath(QStringLiteral("cartao_fora.pdf")));
    EXPECT_TRUE(QFileInfo::exists(abertos[0]));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/cartao_fora.pdf")));
    cartao(QStringLiteral("C:\\Users\\x\\cartao.PNG"));
    d.VisualizaCartaoAssinatura();
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[1], QDir(pasta).filePath(QStringLiteral("cartao.PNG")));

    // A program is never written nor opened.
    for (const char* nome : {"instala.sh", "cartao.pdf.exe", "..", "cartao"}) {
        SCOPED_TRACE(nome);
        cartao(QString::fromUtf8(nome));
        try {
            d.VisualizaCartaoAssinatura();
            ADD_FAILURE() << "aberto";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Erro ao Carregar o Cartão de Assinatura! O arquivo", 0), 0u) << e.what();
        }
        if (std::string(nome) != "..") {
            EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QString::fromUtf8(nome))));
        }
    }
    EXPECT_EQ(abertos.size(), 2u);

    // No file name: told so.
    cartao(QString());
    d.VisualizaCartaoAssinatura();
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("Cartão de Assinatura não Anexado! Verifique."));
    EXPECT_EQ(abertos.size(), 2u);
}

// ---------------------------------------------------------------------------------
// Receiving-order link and the receiving farmer and farm.

TEST_F(CabecalhoOrdemCompra, VinculaEDesfazPelasRotinasEAPesquisaOmiteOsVinculados) {
    const qint64 ordem = ordemDe(201, 301);
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.pnlOrdemRecebimento->SetVisible(true);
    d.AtualizaVinculoOrdemRecebimento(false);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption(), QStringLiteral("Vincular Recebimento"));

    // Without a receiving order: told to give one.
    d.b_vincularOrdemRecebimentoClick(d.b_vincularOrdemRecebimento);
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("Informe a Ordem de Recebimento!"));

    // The search lists the waiting receiving orders only.
    std::vector<qint64> oferecidas;
    seam.OnShowModal([&oferecidas](QWidget& janela) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next()) oferecidas.push_back(pesquisa.Query.Fields(0).AsInteger());
        pesquisa.Query.First();
        return static_cast<int>(ui::mrOk);
    });
    d.bPesquisaOrdemRecebimentoClick(d.bPesquisaOrdemRecebimento);
    EXPECT_EQ(oferecidas, (std::vector<qint64>{24601, 24602, 24603}));
    EXPECT_EQ(campo("ID_ORDEM_RECEBIMENTO").AsInteger(), 24601);
    EXPECT_EQ(campo("PROCEDENCIA_ORDEM_RECEBIMENTO").AsString(), QStringLiteral("Fazenda Boa Esperança - Nioaque"));

    d.b_vincularOrdemRecebimentoClick(d.b_vincularOrdemRecebimento);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption(), QStringLiteral("Desfazer Vínculo"));
    EXPECT_EQ(valor(QStringLiteral("select id_ordem_recebimento from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                        .arg(ordem))
                  .toInt(),
              24601);

    // Unlinking clears the link and its procedência.
    d.b_vincularOrdemRecebimentoClick(d.b_vincularOrdemRecebimento);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption(), QStringLiteral("Vincular Recebimento"));
    EXPECT_TRUE(valor(QStringLiteral("select id_ordem_recebimento from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                          .arg(ordem))
                    .isNull());
    EXPECT_TRUE(campo("ID_ORDEM_RECEBIMENTO").IsNull());
    EXPECT_TRUE(campo("PROCEDENCIA_ORDEM_RECEBIMENTO").IsNull());

    // A receiving order another order links is refused by the routine; the caption stays.
    campo("ID_ORDEM_RECEBIMENTO").SetAsInteger(24604);
    EXPECT_THROW(d.b_vincularOrdemRecebimentoClick(d.b_vincularOrdemRecebimento), db::EDatabaseError);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption(), QStringLiteral("Vincular Recebimento"));
}

TEST_F(CabecalhoOrdemCompra, LoteLiberadoTravaOVinculoComAviso) {
    const qint64 ordem = ordemDe(201, 301);
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set id_ordem_recebimento = 24601 where id_ordem_compra_gado = %1;"
                             "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data_liberacao_fat)"
                             " values (nextval('orbex_pec.sq_lote_abate'), %1, 1, current_date)")
                  .arg(ordem));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.pnlOrdemRecebimento->SetVisible(true);
    d.AtualizaVinculoOrdemRecebimento(false);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_FALSE(d.b_vincularOrdemRecebimento->Enabled());
    EXPECT_FALSE(d.DBEditOrdemRecebimento->Enabled());
    EXPECT_FALSE(d.bPesquisaOrdemRecebimento->Enabled());
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption(), QStringLiteral("Desfazer Vínculo"));
    EXPECT_THROW(d.b_vincularOrdemRecebimentoClick(d.b_vincularOrdemRecebimento), db::EAbort);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Operação não permitida! Ordem de Compra Liberada para Faturamento!")});
    EXPECT_EQ(valor(QStringLiteral("select id_ordem_recebimento from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %1")
                        .arg(ordem))
                  .toInt(),
              24601);
}

TEST_F(CabecalhoOrdemCompra, PecuaristaEPropriedadeDoRecebimento) {
    base.exec(QStringLiteral("update orbex_pec.propriedade_rural set id_entidade = 203 where id_propriedade_rural in (307, 340)"));
    TF_OrdemCompraDetalhe& d = editor(ordemDe(201, 301));
    campo("CODIGO_ENTIDADE_RECEB").SetAsInteger(1203);
    d.edtPecuaristaRecebExit(d.edtPecuaristaReceb);
    EXPECT_EQ(campo("NOME_ENTIDADE_RECEB").AsString(), QStringLiteral("José Roberto Nogueira"));
    EXPECT_EQ(campo("ID_ENTIDADE_PROPRIETARIO_RECEB").AsInteger(), 203);

    // Blocked: the box, no description.
    campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(307);
    d.edtPropriedadeRecebExit(d.edtPropriedadeReceb);
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("Atenção! Propriedade Rural Bloqueada!\nMotivo: Embargo ambiental em análise"));
    EXPECT_TRUE(campo("DESC_PROPRIEDADE_RECEBIMENTO").IsNull());
    // Approved block: accepted.
    campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(340);
    d.edtPropriedadeRecebExit(d.edtPropriedadeReceb);
    EXPECT_EQ(campo("DESC_PROPRIEDADE_RECEBIMENTO").AsString(), QStringLiteral("Fazenda Capão Alto"));
    // Not the farmer's.
    seam.messages.clear();
    campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(302);
    d.edtPropriedadeRecebExit(d.edtPropriedadeReceb);
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("ATENÇÃO! A proriedade rural informada não pertence a este produtor."));

    // No farmer: the farm search asks for one first.
    seam.messages.clear();
    campo("CODIGO_ENTIDADE_RECEB").Clear();
    d.btnPropriedadeRecebClick(d.btnPropriedadeReceb);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Informe o pecuarista!!")});
}

}  // namespace
