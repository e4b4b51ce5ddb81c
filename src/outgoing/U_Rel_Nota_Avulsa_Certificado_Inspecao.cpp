#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <span>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/receivables/NotaSaidaServicos.h"

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

struct Pagina {
    const char* rotina;
    int linhas;
    int colunas;
    bool oitoLinhas;
    report::TTamanhoFonte fonte;
};

// The page of each routine; a name not listed keeps the document type's default.
const Pagina kPaginasGuia[] = {
    {"ex_impressao_guia_transito_varnel_para", 51, 136, false, report::S17cpp},
    {"ex_impressao_guia_transito_quendra", 57, 155, true, report::S20cpp},
    {"ex_ImpressaoGuiaTransitoQuendraSinop", 57, 155, true, report::S20cpp},
    {"ex_impressao_guia_transito_quendra_iguatemi", 57, 155, true, report::S20cpp},
    {"ex_impressao_guia_transito_sinop", 44, 136, false, report::S20cpp},
    {"ex_impressao_guia_transito_ferrunda", 64, 160, true, report::S17cpp},
    {"ex_impressao_guia_transito_lavrosco", 51, 136, false, report::S17cpp},
    {"ex_ImpressaoGuiaTransitoGaldeza", 48, 133, false, report::S17cpp},
    {"ex_impressao_guia_transito_gandrela", 64, 133, true, report::S17cpp},
    {"ex_impressao_guia_transito_zelvora_cassilandia", 48, 136, false, report::S17cpp},
    {"ex_impressao_guia_transito_moltrena_alimentos", 44, 136, false, report::S17cpp},
};
const Pagina kPaginasCertificado[] = {
    {"ex_impressao_certificado_sanitario_quintavra", 51, 142, false, report::S17cpp},
    {"ex_impressao_certificado_sanitario_varnel_para", 51, 142, false, report::S17cpp},
    {"ex_impressao_certificado_sanitario_quendra", 57, 155, true, report::S20cpp},
    {"ex_impressao_certificado_sanitario_matupa", 57, 155, true, report::S20cpp},
    {"ex_impressao_certificado_sanitario_quendra_iguatemi", 57, 155, true, report::S20cpp},
    {"ex_ImpressaoCertificadoSanitarioQuendraSinop", 57, 155, true, report::S20cpp},
    {"ex_impressao_certificado_sanitario_quendra_jiparana", 57, 155, true, report::S20cpp},
    {"ex_impressao_certificado_sanitario_ferrunda", 64, 160, true, report::S17cpp},
    {"ex_ImpressaoCertificadoSanitarioGaldeza", 48, 133, false, report::S17cpp},
    {"ex_impressao_certificado_sanitario_gandrela", 64, 133, true, report::S17cpp},
    {"ex_impressao_certificado_sanitario_kordalt", 44, 136, false, report::S17cpp},
    {"ex_impressao_certificado_sanitario_moltrena_alimentos", 48, 136, false, report::S17cpp},
};

QStringList relatorio(bool zelvora) {
    const QString descricao = QStringLiteral("NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO)");
    return {
        QStringLiteral("SELECT /*PRG# 6005*/ X.*, COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(X.PESO) OVER () PESO_TOTAL,"),
        QStringLiteral("       MIN(X.NOTA_INI) OVER () || CASE WHEN MIN(X.NOTA_INI) OVER () <> MAX(X.NOTA_FIM) OVER ()"),
        QStringLiteral("                THEN ' a ' || MAX(X.NOTA_FIM) OVER () ELSE '' END NOTAS,"),
        QStringLiteral("       CASE WHEN X.CONSIGNATARIO_INI = X.CONSIGNATARIO_FIM THEN X.CONSIGNATARIO_INI ELSE 'DIVERSOS' END"),
        QStringLiteral("         CONSIGNATARIO,"),
        QStringLiteral("       CASE WHEN X.DESTINO_INI = X.DESTINO_FIM THEN X.DESTINO_INI ELSE 'DIVERSOS' END DESTINO"),
        QStringLiteral("  FROM (SELECT %1 DESCRICAO, I.CODIGO_UNIDADE_MEDIDA VOLUME1,").arg(descricao),
        QStringLiteral("               E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.ENDERECO ENDERECO_ORIGEM,"),
        QStringLiteral("               E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL DAVEVADIVA, NVL(NS.MARCA, ' ') MARCA,"),
        QStringLiteral("               MIN(EN.NOME) CONSIGNATARIO_INI, MAX(EN.NOME) CONSIGNATARIO_FIM,"),
        QStringLiteral("               MIN(C.CIDADE || ' - ' || C.UF) DESTINO_INI, MAX(C.CIDADE || ' - ' || C.UF) DESTINO_FIM,"),
        QStringLiteral("               MIN(NS.NOTA_SAIDA) NOTA_INI, MAX(NS.NOTA_SAIDA) NOTA_FIM,"),
        QStringLiteral("               SUM(I.QUANTIDADE) QUANTIDADE, SUM(NVL(I.PESO, I.QUANTIDADE)) PESO,"),
        zelvora ? QStringLiteral("               I.CODIGO_PRODUTO || '/' || E.SIF CODIGO_PRODUTO_SIF,")
                : QStringLiteral("               NS.DATA_EMISSAO,"),
        QStringLiteral("               P.ESPECIE_VOLUME VOLUME2, E.SIF, I.CODIGO_PRODUTO PRODUTO, NS.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA,"),
        QStringLiteral("               CASE WHEN P.CODIGO_PRODUTO IS NULL THEN I.CODIGO_UNIDADE_MEDIDA ELSE P.ESPECIE_VOLUME END NATUREZA_VOLUME"),
        QStringLiteral("          FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("          JOIN ORBEX_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
        QStringLiteral("          JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("          LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("          LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND NS.SITUACAO = 'I'"),
        QStringLiteral("         GROUP BY %1, I.CODIGO_UNIDADE_MEDIDA, E.CIDADE, E.UF, E.ENDERECO, E.RAZAO_SOCIAL, NS.MARCA,").arg(descricao),
        zelvora ? QStringLiteral("                  I.CODIGO_PRODUTO || '/' || E.SIF,") : QStringLiteral("                  NS.DATA_EMISSAO,"),
        QStringLiteral("                  P.ESPECIE_VOLUME, E.SIF, I.CODIGO_PRODUTO, P.CODIGO_PRODUTO, NS.SEQUENCIAL_NOTA_SAIDA) X"),
        QStringLiteral(" ORDER BY X.DESCRICAO"),
    };
}

}  // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget* owner)
    : TF_Print_Form(owner, QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao")),
      Q_Parametro_Impressao(db::Data_Base()),
      Q_Verifica_Imprime_Dados(db::Data_Base()),
      Q_Relatorio(db::Data_Base()),
      Q_RelatorioZelvora(db::Data_Base()) {
    SetCaption(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
    SetClientSize(470, 390);

    Q_Parametro_Impressao.SQL = {
        QStringLiteral("SELECT /*PRG# 6005*/ NVL(SERIE_CERTIFICADO, 1) SERIE_CERTIFICADO, NVL(GRAUS_CERTIFICADO, 0) GRAUS_CERTIFICADO,"),
        QStringLiteral("       NVL(VIAS_CERTIFICADO, 3) VIAS_CERTIFICADO, NVL(INFORMAR_NUMERO_SIF, 0) INFORMAR_NUMERO_SIF"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_Verifica_Imprime_Dados.SQL = {
        QStringLiteral("SELECT NVL(IMPRIME_DADOS_CERTIFICADO, 0) IMPRIME_DADOS_CERTIFICADO"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_Relatorio.SQL = relatorio(false);
    Q_RelatorioZelvora.SQL = relatorio(true);

    rgTipoDocumento = new ui::TRadioGroup(this, QStringLiteral("rgTipoDocumento"));
    rgTipoDocumento->SetCaption(QStringLiteral("Tipo Documento"));
    rgTipoDocumento->SetItems({QStringLiteral("Guia Trânsito"), QStringLiteral("Certificado Sanitário")});
    rgTipoDocumento->SetColumns(2);
    rgTipoDocumento->SetBounds(8, 44, 454, 44);
    auto edit = [this](const char* nome, const char* titulo, int esquerda, int topo, int largura) {
        forms::CriaRotulo(this, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(titulo), esquerda, topo);
        auto* e = new ui::TEdit(this, QString::fromLatin1(nome));
        e->SetBounds(esquerda, topo + 16, largura, 21);
        return e;
    };
    edSerie = edit("edSerie", "Série", 8, 96, 60);
    edGrau1 = edit("edGrau1", "Graus", 76, 96, 50);
    edGrau2 = new ui::TEdit(this, QStringLiteral("edGrau2"));
    edGrau2->SetBounds(130, 112, 70, 21);
    edVias = edit("edVias", "Vias", 208, 96, 50);
    AdrockDateTimeEdit3 = edit("AdrockDateTimeEdit3", "Hora Lacre", 266, 96, 70);
    AdrockDateTimeEdit3->SetEditMask(QStringLiteral("99:99"));
    edNumeroLacre = edit("edNumeroLacre", "Número Lacre", 344, 96, 118);
    edMeioTransporte = edit("edMeioTransporte", "Meio Transporte", 8, 142, 220);
    edPlaca = edit("edPlaca", "Placa", 236, 142, 100);
    EdtSif = edit("EdtSif", "SIF", 344, 142, 118);
    LblSIF = findChild<ui::TLabel*>(QStringLiteral("Label_EdtSif"));
    edtEstabelecimentoOrigem = edit("edtEstabelecimentoOrigem", "Estabelecimento de Origem", 8, 188, 454);
    forms::CriaRotulo(this, QStringLiteral("Label_Memo1"), QStringLiteral("Observações"), 8, 234);
    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    Memo1->SetBounds(8, 250, 454, 130);
    for (ui::TEdit* e : {edMeioTransporte, edPlaca, edtEstabelecimentoOrigem})
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) e->SetText(t.toUpper());
        });
}

QVariant TF_Rel_Nota_Avulsa_Certificado_Inspecao::notaSaida() const {
    if (nota_saida::NotaAvulsaExiste()) return nota_saida::NotaAvulsaAtual().nota;
    if (notaSelecionada == nullptr) return {};
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(notaSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
}

QVariant TF_Rel_Nota_Avulsa_Certificado_Inspecao::empresa() const {
    if (nota_saida::NotaAvulsaExiste()) return nota_saida::NotaAvulsaAtual().empresa;
    if (notaSelecionada != nullptr) return notaSelecionada->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    return EmpresaAtual();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(ui::TObject* Sender) {
    TF_Print_Form::FormShow(Sender);
    // 1.
    Q_Parametro_Impressao.Close();
    Q_Parametro_Impressao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa());
    Q_Parametro_Impressao.Open();
    const bool temParametros = !Q_Parametro_Impressao.IsEmpty();
    edSerie->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("SERIE_CERTIFICADO")).AsString() : QStringLiteral("1"));
    edGrau1->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("GRAUS_CERTIFICADO")).AsString() : QStringLiteral("0"));
    edGrau2->SetText(QStringLiteral("GRAUS"));
    edVias->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("VIAS_CERTIFICADO")).AsString() : QStringLiteral("3"));
    AdrockDateTimeEdit3->SetText(QStringLiteral("00:00"));
    const bool informaSif = temParametros && Q_Parametro_Impressao.FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsInteger() == 1;
    EdtSif->Clear();
    EdtSif->SetVisible(informaSif);
    if (LblSIF != nullptr) LblSIF->SetVisible(informaSif);
    if (informaSif) {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT SIF FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
        q.Open();
        if (!q.IsEmpty()) EdtSif->SetText(q.FieldByName(QStringLiteral("SIF")).AsString());
    }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(ui::TObject* Sender) { imprime(Sender == B_Visualiza); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(ui::TObject*) { imprime(false); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprime(bool) {
    // 1.
    if (rgTipoDocumento->ItemIndex() < 0) {
        ui::MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    const bool guia = rgTipoDocumento->ItemIndex() == 0;
    const QString rotinaGuia = BuscaConfiguracao(QStringLiteral("imprime_guia_transito")).toString().trimmed();
    const QString rotinaCertificado = BuscaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString().trimmed();
    // 2. and 3.
    db::Query& dados = rotinaGuia == u"ex_impressao_guia_transito_sinop" ? Q_RelatorioZelvora : Q_Relatorio;
    dados.Close();
    dados.ParamByName(QStringLiteral("NOTA_SAIDA")).SetValue(notaSaida());
    dados.Open();
    if (dados.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 4.
    configuraPagina(guia, guia ? rotinaGuia : rotinaCertificado);
    RDprint1.TituloRelatorio = Caption();
    RDprint1.Abrir();
    if (guia)
        ImprimeGuiaTransito();
    else
        ImprimeCertificadoInspecao();
    // Nothing was written when the routine could not be found: no blank job is sent.
    if (RDprint1.Aberto()) RDprint1.Abandonar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::configuraPagina(bool guia, const QString& rotina) {
    RDprint1.TamanhoQteLinhas = 44;
    RDprint1.TamanhoQteColunas = guia ? 136 : 142;
    RDprint1.TamanhoQteLPP = report::Seis;
    RDprint1.FonteTamanhoPadrao = report::S17cpp;
    for (const Pagina& p : guia ? std::span<const Pagina>(kPaginasGuia) : std::span<const Pagina>(kPaginasCertificado)) {
        if (rotina != QString::fromLatin1(p.rotina)) continue;
        RDprint1.TamanhoQteLinhas = p.linhas;
        RDprint1.TamanhoQteColunas = p.colunas;
        RDprint1.TamanhoQteLPP = p.oitoLinhas ? report::Oito : report::Seis;
        RDprint1.FonteTamanhoPadrao = p.fonte;
    }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito() {
    ExecutaImpressaoPorNome<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao*)>(
        BuscaConfiguracao(QStringLiteral("imprime_guia_transito")).toString(),
        QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"), this);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoInspecao() {
    ExecutaImpressaoPorNome<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao*)>(
        BuscaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString(),
        QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"), this);
}
