#include "src/purchase/U_OrdemCompraDetalhe.h"

#include <initializer_list>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompra.h"

TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe = nullptr;

namespace {

db::Query& listaOrdem() {
    if (F_OrdemCompra == nullptr)
        throw db::ELogicError(QStringLiteral("O detalhe da ordem de compra precisa da lista de ordens de compra aberta."));
    return F_OrdemCompra->MainTable;
}

db::Field& campoOrdem(const char* nome) { return listaOrdem().FieldByName(QString::fromUtf8(nome)); }

bool emEdicaoOuInclusao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A query made for one look-up, its parameters bound by the caller.
bool existe(const QStringList& sql, const QString& parametro, const QVariant& valor) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(QWidget* owner)
    : TCF_OrdemCompraDetalhe(owner, QStringLiteral("F_OrdemCompraDetalhe"),
                             F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr),
      Q_Parametros(db::Data_Base()),
      Q_Funcionario(db::Data_Base()),
      Q_Tipo_Entidade(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_Atualiza_Pesos(db::Data_Base()),
      Q_Consulta_Acerto(db::Data_Base()),
      Q_PropriedadeRural(db::Data_Base()),
      Q_Item_Ordem_Compra_Gado(db::Data_Base()),
      Q_LoteAbate(db::Data_Base()) {
    // The list's after-insert handler reaches the editor through the global while the
    // editor inserts its first row.
    F_OrdemCompraDetalhe = this;
    CriaConsultas();

    cxDBRoteiro->SetDataSource(&DS_PropriedadeRural);
    DBGrid13->SetDataSource(&DS_Item_Ordem_Compra_Gado);
    DBGrid13->AddColumn(QStringLiteral("Código"), {}, 50);
    DBGrid13->AddColumn(QStringLiteral("Espécie"), {}, 160);
    DBGrid13->AddColumn(QStringLiteral("Quantidade"), {}, 80);
    DBGrid13->AddColumn(QStringLiteral("Peso Médio"), {}, 80);
    DBGrid13->AddColumn(QStringLiteral("Valor Unitário"), {}, 90);
    DBGrid13->AddColumn(QStringLiteral("Situação"), {}, 60);
    cxGrid2->SetDataSource(&DS_LoteAbate);
    cxGrid2->SetReadOnly(true);
    cxGrid2->AddColumn(QStringLiteral("NUMERO_LOTE"), QStringLiteral("Lote"), 60);
    cxGrid2->AddColumn(QStringLiteral("SEQUENCIA"), QStringLiteral("Seq."), 40);
    cxGrid2->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data Abate"), 80);
    cxGrid2->AddColumn(QStringLiteral("DATA_ENCERRAMENTO"), QStringLiteral("Encerramento"), 90);
    cxGrid2->AddColumn(QStringLiteral("DATA_LIBERACAO_FAT"), QStringLiteral("Liberação Faturamento"), 130);
    cxGrid2->AddColumn(QStringLiteral("OBSERVACOES_ACERTO"), QStringLiteral("Observações Acerto"), 300);

    PageControl2->OnChange = [this](ui::TObject* s) { PageControl2Change(s); };
    btnModificar->OnClick = [this](ui::TObject* s) { btnModificarClick(s); };
    DBGrid14->OnTitleClick = [this](ui::TColumn* c) { CliqueTitulo(c); };
    DBGrid15->OnTitleClick = [this](ui::TColumn* c) { DBGrid15TitleClick(c); };
}

TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
    if (F_OrdemCompraDetalhe == this) F_OrdemCompraDetalhe = nullptr;
}

void TF_OrdemCompraDetalhe::CriaConsultas() {
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, UTILIZA_ALIQUOTA_DESCONTO,"),
        QStringLiteral("       DESCRICAO_FUNRURAL, EMPENHO_ADIANTAMENTO_ICMS, UTILIZA_MOTIVO_RECLASSIFICACAO,"),
        QStringLiteral("       COTA_ABATE_DATA_DIGITACAO, IMPRIME_INSS, IMPR_FRETE_COMISS_DESPESA_GTA,"),
        QStringLiteral("       PESAGEM_ITEM_RECEBIMENTO, UTILIZA_WORKFLOW_PRECO_ACERTO, FORMA_CONTROLE_WORKFLOW_ACERTO,"),
        QStringLiteral("       BLOQ_NEGOCIACAO_OC_APROVADA, IMPRIME_DESPESAS_ACESSORIAS_OC, VALIDAR_ESPECIE_NEGOCIADA_OC,"),
        QStringLiteral("       FUNRURAL_PESSOA_FISICA, FUNRURAL_PESSOA_JURIDICA, DESCRICAO_CAMPO_FUNDEPEC,"),
        QStringLiteral("       DESCRICAO_CAMPO_FUNDEINFRA, INFORMAR_ANIMAIS_MORTOS"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The user is found by equality: a LIKE would let "_" in one name match another's.
    Q_Funcionario.Name = QStringLiteral("Q_Funcionario");
    Q_Funcionario.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ PERMITE_ALTERAR_PRECOS_LOTE, CANCELAR_ORDEM_COMPRA_GADO, ALTERA_TAB_DESCONTO_GADO"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:username))"),
    };
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    Q_Tipo_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/"),
        QStringLiteral("       (SELECT ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE"),
        QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) \"Assessor\","),
        QStringLiteral("       (SELECT ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE"),
        QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_POPRIETARIO) \"Proprietario\""),
        QStringLiteral("  FROM DUAL"),
    };
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE"),
        QStringLiteral(" WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    // The net weight as the close's check computes it, yield included, so that once
    // updated the lot no longer differs.
    Q_Atualiza_Pesos.Name = QStringLiteral("Q_Atualiza_Pesos");
    Q_Atualiza_Pesos.SQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.LOTE_ABATE_PRECO L"),
        QStringLiteral("   SET PESO_LIQUIDO = ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("                            * (L.PERCENTUAL_APROVEITAMENTO / 100), 3),"),
        QStringLiteral("       QUANTIDADE_ACERTO = L.QUANTIDADE"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("             * (L.PERCENTUAL_APROVEITAMENTO / 100), 3) <> L.PESO_LIQUIDO"),
    };
    Q_Consulta_Acerto.Name = QStringLiteral("Q_Consulta_Acerto");
    Q_Consulta_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ A.ID_ACERTO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND A.ENCERRADO = 1"),
        QStringLiteral("   AND A.CANCELADO = 0"),
    };
    Q_PropriedadeRural.Name = QStringLiteral("Q_PropriedadeRural");
    Q_PropriedadeRural.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_PROPRIEDADE_RURAL, ROTEIRO"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
    };
    Q_Item_Ordem_Compra_Gado.Name = QStringLiteral("Q_Item_Ordem_Compra_Gado");
    Q_Item_Ordem_Compra_Gado.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       I.ID_ESPECIE_GADO \"Código\", E.DESCRICAO \"Espécie\", I.QUANTIDADE \"Quantidade\","),
        QStringLiteral("       I.PESO_MEDIO \"Peso Médio\", I.VALOR_ARROBA \"Valor Unitário\", I.SITUACAO \"Situação\","),
        QStringLiteral("       I.ALIQUOTA_COMISSAO"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO"),
    };
    Q_LoteAbate.Name = QStringLiteral("Q_LoteAbate");
    Q_LoteAbate.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ L.*"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA"),
        QStringLiteral(" ORDER BY L.NUMERO_LOTE, L.SEQUENCIA"),
    };
}

QVariant TF_OrdemCompraDetalhe::Ordem() const { return campoOrdem("Número Ordem Compra").Value(); }

bool TF_OrdemCompraDetalhe::Ligado(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QString::fromUtf8(campo)).AsFloat() == 1;
}

void TF_OrdemCompraDetalhe::AtivaQuery() {
    Q_Item_Ordem_Compra_Gado.Close();
    Q_Item_Ordem_Compra_Gado.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Item_Ordem_Compra_Gado.Open();
}

void TF_OrdemCompraDetalhe::AtivaEntidade(double codigo_entidade) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo_entidade);
    Q_Entidade.Open();
}

void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesaAcessoria(double ordem) {
    DBChkDesconsideraDespesa->SetEnabled(!existe(
        {QStringLiteral("SELECT 1 FROM ORBEX_PEC.ACERTO"),
         QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND CANCELADO = 0")},
        QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem));
}

void TF_OrdemCompraDetalhe::MostraAbaLotes() {
    db::Query permissao(db::Data_Base());
    permissao.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ PERMISSAO_ORDEM_COMPRA_GADO"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:username))"),
    };
    permissao.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
    permissao.Open();
    if (!permissao.IsEmpty())
        TabSheet12->SetTabVisible(permissao.FieldByName(QStringLiteral("PERMISSAO_ORDEM_COMPRA_GADO")).AsFloat() == 1);
}

void TF_OrdemCompraDetalhe::GerarRegistros(int valor) {
    db::Query bloco(db::Data_Base());
    bloco.SQL = {QStringLiteral("SELECT set_config('orbex_pec.g_gerar_registros', :valor, false)")};
    bloco.ParamByName(QStringLiteral("valor")).SetAsString(QString::number(valor));
    bloco.Open();
}

void TF_OrdemCompraDetalhe::FormShow(ui::TObject*) {
    listaOrdem();  // the list must be there
    TF_OrdemCompra* lista = F_OrdemCompra;
    const bool modoFaturamento = lista->form == QLatin1String("F");

    // The editor starts clean; the modification it was shown with is remembered.
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    v_aliquota_funrural = 0;
    v_id_modifica_oc = campoOrdem("ID_MODIFICA_OC").AsFloat();

    // The company of the order.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    Q_Parametros.Open();
    vAssessorAnterior = campoOrdem("Código Assessor").AsInteger();

    // What the plant uses: validity dates, receiving orders, billing from the order.
    const bool validade = campoOrdem("UTILIZA_VALIDADE_OC").AsFloat() == 1;
    lblValidade->SetVisible(validade);
    DBEdtValidade->SetVisible(validade);
    pnlOrdemRecebimento->SetVisible(BuscaConfiguracao(QStringLiteral("UTILIZA_ORDEM_RECEBIMENTO")).toDouble() == 1);
    gera_faturamento_ordem_compra = BuscaConfiguracao(QStringLiteral("GERA_FATURAMENTO_ORDEM_COMPRA")).toInt();
    DBCheckBox4->SetVisible(false);

    // The purchase switches of the company and the rights of the session user.
    db::Query& compra = lista->Q_Parametro_Compra;
    compra.Close();
    compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    compra.Open();
    const bool pesoVivo = Ligado(compra, "VISUALIZA_NEGOCIACAO_PESO_VIVO");
    const bool porLote = Ligado(compra, "NEGOCIACAO_PESO_VIVO_LOTE");
    TabPesoVivo->SetTabVisible(pesoVivo && !porLote);
    TabPesoVivoLote->SetTabVisible(pesoVivo && porLote);
    Q_Funcionario.Close();
    Q_Funcionario.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
    Q_Funcionario.Open();
    DBCheckBox1->SetVisible(Ligado(compra, "VISUALIZA_COMPRA_TRANSFERENCIA"));

    // The lots only to those who may see them, and only in the list's own mode.
    if (lista->form == QLatin1String("O")) MostraAbaLotes();

    // Entity kinds, items, and how the Funrural box reads.
    Q_Tipo_Entidade.Close();
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
    Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_POPRIETARIO")).SetAsInteger(5);
    Q_Tipo_Entidade.Open();
    AtivaQuery();
    DBCheckBox4->SetCaption(Ligado(Q_Parametros, "UTILIZA_ALIQUOTA_DESCONTO") ? QStringLiteral("Funrural Livre")
                                                                              : QStringLiteral("Desconto Livre"));
    DBChkDesconsideraDespesa->SetVisible(!Q_Parametros.IsEmpty() &&
                                         Q_Parametros.FieldByName(QStringLiteral("IMPRIME_DESPESAS_ACESSORIAS_OC")).AsFloat() != 0);

    // Opened by the billing: no advances nor receipts, the negotiation locked.
    if (modoFaturamento) {
        TabSheet5->SetTabVisible(false);
        TabSheet9->SetTabVisible(false);
        PageControl2->SetActivePage(TabSheet12);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{SpeedButton6, SpeedButton13, SpeedButton15, SpeedButton16,
                                                                   DBCheckBox5, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2,
                                                                   DBCheckBox2, cxDBRadioGroupNegociacao})
            c->SetEnabled(false);
        DBGrid14->SetReadOnly(true);
    }

    // The order's lots.
    Q_LoteAbate.Close();
    Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
    Q_LoteAbate.Open();

    // The situation as the editor names it.
    static const std::pair<const char*, const char*> descricoes[] = {
        {"PE", "Pendente"}, {"FE", "Fechado"}, {"CA", "Cancelado"}, {"AC", "Calculado"}, {"AP", "Aprovado"}};
    const QString situacao = campoOrdem("Situação").AsString();
    for (const auto& [codigo, descricao] : descricoes)
        if (situacao == QLatin1String(codigo)) campoOrdem("Descrição Situação").SetAsString(QString::fromUtf8(descricao));

    // Lot-price rows may be generated while the editor is open.
    GerarRegistros(1);

    // Whether the Funrural of the lots is typed.
    db::Query funrural(db::Data_Base());
    funrural.SQL = {QStringLiteral("SELECT /*PRG# 3356*/ NVL(DIGITA_FUNRURAL_ORDEM_COMPRA, 0) DIGITA_FUNRURAL_ORDEM_COMPRA"),
                    QStringLiteral("  FROM ORBEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    funrural.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoOrdem("Empresa").Value());
    funrural.Open();
    digita_funrural_ordem_compra =
        funrural.IsEmpty() ? 0 : static_cast<int>(funrural.FieldByName(QStringLiteral("DIGITA_FUNRURAL_ORDEM_COMPRA")).AsInteger());
    forma_pagamento = true;

    // The bonus programme.
    DBCheckBox5->SetVisible(Ligado(compra, "PROGRAMA_BONUS"));

    // The register number and the buyer.
    lblCar->SetVisible(true);
    DBEdtCar->SetVisible(true);
    Panel5->SetVisible(Ligado(compra, "INFORMAR_COMPRADOR_OC"));
    if (DBEdit7->CanFocus())
        DBEdit7->SetFocus();
    else if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();

    // The farmer must be related to the plant as a farmer.
    const db::Field& pecuarista = campoOrdem("Código Pecuarista");
    if (!pecuarista.IsNull() && pecuarista.AsFloat() != 0) {
        AtivaEntidade(pecuarista.AsFloat());
        const QVariant idEntidade = Q_Entidade.IsEmpty() ? QVariant() : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        db::Query relacao(db::Data_Base());
        relacao.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE"),
                       QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")};
        relacao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
        relacao.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetValue(Q_Tipo_Entidade.FieldByName(QStringLiteral("Proprietario")).Value());
        relacao.Open();
        if (!relacao.IsEmpty()) {
            const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                             QStringLiteral("CODIGO_ENTIDADE"), {}, pecuarista.Value());
            if (campoOrdem("Pecuarista").Value() != nome) campoOrdem("Pecuarista").SetValue(nome);
        } else {
            ui::MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), ui::MsgDlgType::Information,
                           ui::mbOK);
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            campoOrdem("Pecuarista").SetValue(QVariant());
        }
        db::Query destaca(db::Data_Base());
        destaca.SQL = {QStringLiteral("SELECT DESTACA_FUNRURAL FROM ORBEX_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE")};
        destaca.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
        destaca.Open();
        if (!destaca.IsEmpty())
            DBCheckBox4->SetVisible(destaca.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsFloat() == 1);
    }

    // Discount tables.
    tabTabelaDesconto->SetTabVisible(Ligado(compra, "CONTROLE_DESCONTO"));
    pageControlItens->SetActivePageIndex(0);

    // Accessory expenses may be left out only before any settlement.
    HabilitaDesconsideraDespesaAcessoria(Ordem().toDouble());

    // The payee's bank accounts.
    tabContaBancaria->SetTabVisible(Ligado(compra, "CONTA_BANCARIA_FAVORECIDO"));

    // Opened by the billing: the lots tab loads as if the user had picked it.
    if (modoFaturamento) PageControl2Change(PageControl2);

    // The farm's route, monitoring and the API integration.
    Q_PropriedadeRural.Close();
    Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(campoOrdem("ID_PROPRIEDADE_RURAL").Value());
    Q_PropriedadeRural.Open();
    tabMonitoramento->SetTabVisible(Ligado(compra, "UTILIZA_INTEGRACAO_NICEPLANET"));
    tabApiIntegracao->SetTabVisible(Ligado(lista->Q_Empresa, "UTILIZA_INTEG_API_TALVENOR"));

    // The negotiation first, with the future-market group by its switch.
    PageControl2->SetActivePage(TabSheet2);
    gbNegociacaoMercadoFuturo->SetVisible(Ligado(compra, "ACEITE_NEGOCIACAO_FUTURA"));

    // The lot grids; "Rastreado" is shown, never typed.
    cxGrid2->SetEnabled(true);
    cxGrid1->SetEnabled(true);
    DBChkRastreado->SetEnabled(false);

    // The general negotiation page on top.
    PageControl2->SetActivePage(TabSheet2);
    PageControl1->SetActivePageIndex(1);
    PageControl1->SetActivePageIndex(0);
    PageControl1->SetActivePage(TabGeral);
    TabGeral->Widget()->update();

    // The live-weight price page only for a live-weight order.
    TabSheetPesoVivo->SetTabVisible(campoOrdem("Peso Morto").AsFloat() == 0);
    PageControlPrecosLote->SetActivePage(TabSheetPesoMorto);

    // ICMS collection guides.
    TbS_GuiaRecolhimentoICMS->SetTabVisible(Ligado(compra, "INFORMAR_GUIA_RECOLHIMENTO"));
}

void TF_OrdemCompraDetalhe::PageControl2Change(ui::TObject*) {
    ui::TTabSheet* ativa = PageControl2->ActivePage();
    if (ativa == TabSheet2) {
        AtivaQuery();
    } else if (ativa == TabSheet12) {
        db::Query& ordem = listaOrdem();
        if (ordem.State() == db::DataSetState::Edit) {
            Grava();
            ordem.Edit();
        }
        Q_LoteAbate.Close();
        Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
        Q_LoteAbate.Open();
        login_alteracao_LoteAbatePreco = false;
        permite_alterar_precos_lote = false;
    }
}

void TF_OrdemCompraDetalhe::VerificaPesos() {
    db::Query divergentes(db::Data_Base());
    divergentes.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ DISTINCT L.ID_LOTE_ABATE"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO L"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE A ON A.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = L.ID_TIPIFICACAO_GADO"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND ROUND((L.PESO - L.DESCONTO_PESO - L.PESO * (NVL(L.DESCONTO, 0) / 100))"),
        QStringLiteral("             * (L.PERCENTUAL_APROVEITAMENTO / 100), 3) <> L.PESO_LIQUIDO"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ABATE"),
    };
    divergentes.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    divergentes.Open();
    if (divergentes.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Every divergent lot, so that the question does not come back at the next close.
    for (divergentes.First(); !divergentes.Eof(); divergentes.Next()) {
        Q_Atualiza_Pesos.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
            .SetValue(divergentes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
        Q_Atualiza_Pesos.ExecSQL();
    }
}

void TF_OrdemCompraDetalhe::AtualizaLista() {
    db::Query& ordem = listaOrdem();
    const db::Bookmark marca = ordem.GetBookmark();
    ordem.Close();
    ordem.Open();
    if (!ordem.IsEmpty() && ordem.BookmarkValid(marca)) ordem.GotoBookmark(marca);
}

void TF_OrdemCompraDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    db::Query& ordem = listaOrdem();
    // The advisor edit runs its leave checks before the question.
    if (DBEdit1->Enabled() && emEdicaoOuInclusao(ordem) && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Pending changes: save, discard or stay.
    TCF_OrdemCompraDetalhe::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    // From here on the editor really closes.
    GerarRegistros(0);
    VerificaPesos();
    // A modification saved under a new id is approved by the database.
    if (campoOrdem("ID_MODIFICA_OC").AsFloat() > 0 && campoOrdem("ID_MODIFICA_OC").AsFloat() != v_id_modifica_oc) {
        db::StoredProc aprova(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc"));
        aprova.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(Ordem());
        aprova.ExecProc();
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        v_id_modifica_oc = campoOrdem("ID_MODIFICA_OC").AsFloat();
    }
    // The list shows the row as stored.
    AtualizaLista();
}

void TF_OrdemCompraDetalhe::B_NovoClick(ui::TObject* Sender) {
    TCF_OrdemCompraDetalhe::B_NovoClick(Sender);
    MostraAbaLotes();
    PageControl2->SetActivePage(TabSheet2);
    HabilitaControles(this, true);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit7, DBEdit1, DBEdit2, DBEDT_ResponsavelAbate, DBEdit3})
        c->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!Q_Tipo_Entidade.Active()) Q_Tipo_Entidade.Open();
    if (!Q_Parametros.Active()) Q_Parametros.Open();
    AtivaQuery();
    DBGrid14->SetReadOnly(false);
}

void TF_OrdemCompraDetalhe::B_SairClick(ui::TObject* Sender) {
    if (PageControl2->ActivePage() == TabSheet12 && cxGrid2->CanFocus()) cxGrid2->SetFocus();
    TCF_OrdemCompraDetalhe::B_SairClick(Sender);
}

void TF_OrdemCompraDetalhe::DBGrid15TitleClick(ui::TColumn* Column) { CliqueTitulo(Column); }

bool TF_OrdemCompraDetalhe::ValidaAlteracaoNegociacao() {
    if (existe({QStringLiteral("SELECT 1 FROM ORBEX_PEC.ACERTO"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND CANCELADO = 0")},
               QStringLiteral("ID_ORDEM_COMPRA_GADO"), Ordem())) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    F_LoginOrdemCompra = ui::Create<TF_LoginOrdemCompra>(this);
    auto libera = [] {
        TF_LoginOrdemCompra* login = F_LoginOrdemCompra;
        F_LoginOrdemCompra = nullptr;
        if (login != nullptr) login->Free();
    };
    try {
        F_LoginOrdemCompra->ShowModal();
        if (!F_LoginOrdemCompra->conectou) db::Abort();
        if (!existe({QStringLiteral("SELECT 1 FROM ORBEX_RH.FUNCIONARIO"),
                     QStringLiteral(" WHERE ALTERAR_VALOR_NEGOCIADO = 1"),
                     QStringLiteral("   AND UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USERNAME))")},
                    QStringLiteral("USERNAME"), UsuarioBanco())) {
            ui::MessageDlg(QStringLiteral("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                                          "permissões no cadastro de funcionário."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
    } catch (...) {
        libera();
        throw;
    }
    libera();
    return true;
}

void TF_OrdemCompraDetalhe::btnModificarClick(ui::TObject*) {
    if (existe({QStringLiteral("SELECT 1 FROM ORBEX_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")},
               QStringLiteral("ID_ORDEM_COMPRA_GADO"), Ordem())) {
        ui::MessageBox(QStringLiteral("Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento "
                                      "para modificar!"),
                       Caption(), ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    if (!ValidaAlteracaoNegociacao()) return;
    try {
        db::StoredProc gera(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__gera_log_modificao_oc"));
        gera.AddParam(QStringLiteral("p_id_ordem_compra_gado")).SetValue(Ordem());
        gera.ExecProc();
        campoOrdem("ID_MODIFICA_OC")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("ID_MODIFICA_OC"),
                                 QStringLiteral("ID_ORDEM_COMPRA_GADO"), {}, Ordem()));
        if (campoOrdem("Situação").AsString() == QLatin1String("AP")) {
            campoOrdem("Situação").SetAsString(QStringLiteral("FE"));
            campoOrdem("Descrição Situação").SetAsString(QStringLiteral("Fechada"));
            campoOrdem("DATA_FECHAMENTO").SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
            campoOrdem("USUARIO_FECHAMENTO").SetAsString(UsuarioBanco());
            F_OrdemCompra->InsereLog(Ordem().toDouble(), QStringLiteral("CA"));
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação."),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}
