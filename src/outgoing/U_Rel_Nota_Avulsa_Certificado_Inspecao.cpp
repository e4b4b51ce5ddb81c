/*
 * Prints the transit guide or the sanitary certificate of one outgoing invoice. FormShow fills the
 * fields from the company's parameters; imprime then opens the invoice's items, sets the page for
 * the configured routine, opens the print job and calls that routine by name with this form as its
 * argument. The ImprimeTotais methods write the closing block: they describe their variant in a
 * Bloco and leave the writing to imprimeBloco. The open query, the totals, the first consignee and
 * destination and the offset Col are members, so values set earlier in a job reach that block.
 */
#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <span>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "platform/data/Format.h"
#include "src/receivables/NotaSaidaServicos.h"

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

// Page length in lines and width in characters, then the density: lpp lines and cpp characters per
// inch. configuraPagina knows 6 or 8 lines and 17 or 20 characters.
struct PaginaRotina {
    const char* rotina;
    int linhas;
    int colunas;
    int lpp;
    int cpp;
};

// The page of each routine; a name not listed keeps the document type's default.
const PaginaRotina kPaginasGuia[] = {
    {"ex_impressao_guia_transito_varnel_para", 51, 136, 6, 17},
    {"ex_impressao_guia_transito_quendra", 57, 155, 8, 20},
    {"ex_ImpressaoGuiaTransitoQuendraSinop", 57, 155, 8, 20},
    {"ex_impressao_guia_transito_quendra_iguatemi", 57, 155, 8, 20},
    {"ex_impressao_guia_transito_sinop", 44, 136, 6, 20},
    {"ex_impressao_guia_transito_ferrunda", 64, 160, 8, 17},
    {"ex_impressao_guia_transito_lavrosco", 51, 136, 6, 17},
    {"ex_ImpressaoGuiaTransitoGaldeza", 48, 133, 6, 17},
    {"ex_impressao_guia_transito_gandrela", 64, 133, 8, 17},
    {"ex_impressao_guia_transito_zelvora_cassilandia", 48, 136, 6, 17},
    {"ex_impressao_guia_transito_moltrena_alimentos", 44, 136, 6, 17},
};
// The names are compared exactly, case included, with the trimmed configuration value, so a
// renamed routine has to be renamed here too or it falls back to the default page.
const PaginaRotina kPaginasCertificado[] = {
    {"ex_impressao_certificado_sanitario_quintavra", 51, 142, 6, 17},
    {"ex_impressao_certificado_sanitario_varnel_para", 51, 142, 6, 17},
    {"ex_impressao_certificado_sanitario_quendra", 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_matupa", 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_quendra_iguatemi", 57, 155, 8, 20},
    {"ex_ImpressaoCertificadoSanitarioQuendraSinop", 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_quendra_jiparana", 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_ferrunda", 64, 160, 8, 17},
    {"ex_ImpressaoCertificadoSanitarioGaldeza", 48, 133, 6, 17},
    {"ex_impressao_certificado_sanitario_gandrela", 64, 133, 8, 17},
    {"ex_impressao_certificado_sanitario_kordalt", 44, 136, 6, 17},
    {"ex_impressao_certificado_sanitario_moltrena_alimentos", 48, 136, 6, 17},
};
// The two guides for which configuraPagina looks up whether the product is edible. The first has
// no row in kPaginasGuia because PaginaDaRotina settles its page before searching the table.
const QLatin1String kGuiaKordalt("ex_impressao_guia_transito_kordalt");
const QLatin1String kGuiaMoltrena("ex_impressao_guia_transito_moltrena_alimentos");

// Builds the statement for the items of one invoice, grouped by description, unit and product. The
// flag swaps one column in both the select list and the GROUP BY: true gives CODIGO_PRODUTO_SIF,
// false gives DATA_EMISSAO. A routine that reads either field therefore depends on which of the
// two queries is open. An item without a weight adds its quantity to PESO instead: quantity 12
// with a null weight counts as 12.
QStringList relatorio(bool zelvora) {
    // The certificate's own description wins over the item's. The expression must be the same in
    // the select list and the GROUP BY, so it is written once and inserted in both.
    const QString descricao = QStringLiteral("NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO)");
    // The window functions repeat the overall totals on each row, so they can be read from
    // whichever row is current. Equal first and last values print once: invoice 120 alone gives
    // '120', without the ' a ' part. IS NOT DISTINCT FROM treats two nulls as equal, so a missing
    // consignee name stays null and does not become 'DIVERSOS'.
    return {
        QStringLiteral("SELECT /*PRG# 6005*/ X.*, COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(X.PESO) OVER () PESO_TOTAL,"),
        QStringLiteral("       MIN(X.NOTA_INI) OVER () || CASE WHEN MIN(X.NOTA_INI) OVER () <> MAX(X.NOTA_FIM) OVER ()"),
        QStringLiteral("                THEN ' a ' || MAX(X.NOTA_FIM) OVER () ELSE '' END NOTAS,"),
        QStringLiteral("       CASE WHEN X.CONSIGNATARIO_INI IS NOT DISTINCT FROM X.CONSIGNATARIO_FIM THEN X.CONSIGNATARIO_INI ELSE 'DIVERSOS' END"),
        QStringLiteral("         CONSIGNATARIO,"),
        QStringLiteral("       CASE WHEN X.DESTINO_INI IS NOT DISTINCT FROM X.DESTINO_FIM THEN X.DESTINO_INI ELSE 'DIVERSOS' END DESTINO,"),
        QStringLiteral("       CASE WHEN X.ENDERECO_DESTINO_INI IS NOT DISTINCT FROM X.ENDERECO_DESTINO_FIM THEN X.ENDERECO_DESTINO_INI ELSE 'DIVERSOS' END"),
        QStringLiteral("         ENDERECO_DESTINO"),
        QStringLiteral("  FROM (SELECT %1 DESCRICAO, I.CODIGO_UNIDADE_MEDIDA VOLUME1,").arg(descricao),
        QStringLiteral("               E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.ENDERECO ENDERECO_ORIGEM,"),
        QStringLiteral("               E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL DAVEVADIVA, NVL(NS.MARCA, ' ') MARCA,"),
        QStringLiteral("               E.RAZAO_SOCIAL ESTABELECIMENTO_ORIGEM,"),
        QStringLiteral("               MIN(C.ENDERECO) ENDERECO_DESTINO_INI, MAX(C.ENDERECO) ENDERECO_DESTINO_FIM,"),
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

    // NVL covers a null column, not a company without a row. FormShow repeats the defaults 1, 0
    // and 3 for that case, so a default changed here must be changed there as well.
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
    // Creates an edit with its label 16 pixels above it. The label is named "Label_" plus the
    // edit's name, which the search for LblSIF below relies on.
    auto edit = [this](const char* nome, const char* titulo, int esquerda, int topo, int largura) {
        forms::CriaRotulo(this, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(titulo), esquerda, topo);
        auto* e = new ui::TEdit(this, QString::fromLatin1(nome));
        e->SetBounds(esquerda, topo + 16, largura, 21);
        return e;
    };
    edSerie = edit("edSerie", "Série", 8, 96, 60);
    edGrau1 = edit("edGrau1", "Graus", 76, 96, 50);
    // Has no label of its own, so it is placed directly at 112, the 96 + 16 that the helper gives
    // the other edits of this row.
    edGrau2 = new ui::TEdit(this, QStringLiteral("edGrau2"));
    edGrau2->SetBounds(130, 112, 70, 21);
    edVias = edit("edVias", "Vias", 208, 96, 50);
    AdrockDateTimeEdit3 = edit("AdrockDateTimeEdit3", "Hora Lacre", 266, 96, 70);
    AdrockDateTimeEdit3->SetEditMask(QStringLiteral("99:99"));
    edNumeroLacre = edit("edNumeroLacre", "Número Lacre", 344, 96, 118);
    edMeioTransporte = edit("edMeioTransporte", "Meio Transporte", 8, 142, 220);
    edPlaca = edit("edPlaca", "Placa", 236, 142, 100);
    EdtSif = edit("EdtSif", "SIF", 344, 142, 118);
    // Found by the name the helper composed. It is null if that name changes, which FormShow
    // allows for.
    LblSIF = findChild<ui::TLabel*>(QStringLiteral("Label_EdtSif"));
    edtEstabelecimentoOrigem = edit("edtEstabelecimentoOrigem", "Estabelecimento de Origem", 8, 188, 454);
    forms::CriaRotulo(this, QStringLiteral("Label_Memo1"), QStringLiteral("Observações"), 8, 234);
    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    Memo1->SetBounds(8, 250, 454, 130);
    // Upper-cases what is typed. In Qt textEdited follows the user's edits and not text set by
    // code, so the handler does not call itself; the comparison avoids setting the text again, and
    // moving the cursor, when nothing changes.
    for (ui::TEdit* e : {edMeioTransporte, edPlaca, edtEstabelecimentoOrigem})
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) e->SetText(t.toUpper());
        });
}

// The manual-invoice list registers its current invoice (nota_saida::RegistraNotaAvulsa);
// without the list, the console's selected note.
QVariant TF_Rel_Nota_Avulsa_Certificado_Inspecao::notaSaida() const {
    if (nota_saida::NotaAvulsaExiste()) return nota_saida::NotaAvulsaAtual().nota;
    // With neither source the result is a null value. Compared in SQL it matches no invoice, so
    // imprime ends with its message that there are no products.
    if (notaSelecionada == nullptr) return {};
    // The console's note is known by ID_NOTA_FISCAL, while the report works with
    // SEQUENCIAL_NOTA_SAIDA, so one is looked up from the other. A note without such a row also
    // gives a null value.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(notaSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
}

// Asks the sources in the same order as notaSaida, so that the parameters come from the company of
// the invoice being printed; the current company is the last resort.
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
    // A company without a parameter row still gets a usable dialog: series 1, 0 degrees and 3
    // copies.
    const bool temParametros = !Q_Parametro_Impressao.IsEmpty();
    edSerie->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("SERIE_CERTIFICADO")).AsString() : QStringLiteral("1"));
    edGrau1->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("GRAUS_CERTIFICADO")).AsString() : QStringLiteral("0"));
    edGrau2->SetText(QStringLiteral("GRAUS"));
    edVias->SetText(temParametros ? Q_Parametro_Impressao.FieldByName(QStringLiteral("VIAS_CERTIFICADO")).AsString() : QStringLiteral("3"));
    AdrockDateTimeEdit3->SetText(QStringLiteral("00:00"));
    // Both a parameter row and the value 1 are needed; otherwise the SIF edit and its label are
    // hidden.
    const bool informaSif = temParametros && Q_Parametro_Impressao.FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsInteger() == 1;
    // Cleared even when it is going to be hidden, because imprimeBloco reads its text whether or
    // not it is visible. A number left from an earlier show would otherwise be printed.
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

// The preview is shown when the button itself sent the event; a call with another sender prints
// directly.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(ui::TObject* Sender) { imprime(Sender == B_Visualiza); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(ui::TObject*) { imprime(false); }

// Runs one print job from the checks to its end. The order matters: the query must be open before
// the routine reads it, and the page must be set before the job is opened.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprime(bool visualiza) {
    // 1.
    if (rgTipoDocumento->ItemIndex() < 0) {
        ui::MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    const bool guia = rgTipoDocumento->ItemIndex() == 0;
    // Trimmed because the names are compared exactly, both for the choice of the query and for the
    // page.
    const QString rotinaGuia = BuscaConfiguracao(QStringLiteral("imprime_guia_transito")).toString().trimmed();
    const QString rotinaCertificado = BuscaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString().trimmed();
    // 2. and 3.
    relatorio_ = rotinaGuia == u"ex_impressao_guia_transito_sinop" ? &Q_RelatorioZelvora : &Q_Relatorio;
    // The query is chosen by the guide's routine, also when a certificate is printed. relatorio_
    // keeps the choice, so Relatorio() hands the same open query to the print methods.
    db::Query& dados = *relatorio_;
    // Closed before the parameter changes and opened again, so each job reads fresh rows and
    // starts at the first one.
    dados.Close();
    dados.ParamByName(QStringLiteral("NOTA_SAIDA")).SetValue(notaSaida());
    dados.Open();
    if (dados.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 4.
    RDprint1.OpcoesPreview.Preview = visualiza;
    // May run a query of its own and abort when that finds no products, so it comes before Abrir,
    // while there is no open job to give up.
    configuraPagina(guia, guia ? rotinaGuia : rotinaCertificado);
    RDprint1.TituloRelatorio = Caption();
    RDprint1.Abrir();
    // Both flags belong to one job. VerificaDiversos decides while ChecouDiversos is false, so
    // without this reset a second print would keep the answer of the first.
    ChecouDiversos = false;
    ImprimeDiversos = false;
    const bool impresso = guia ? ImprimeGuiaTransito() : ImprimeCertificadoInspecao();
    // Nothing was written when the routine could not be found: no blank job is sent.
    if (!impresso || RDprint1.Documento() == nullptr || RDprint1.Documento()->isEmpty()) {
        RDprint1.Abandonar();
        return;
    }
    RDprint1.Fechar();
}

// Gives the page for a routine without touching the printer. The sinop guide gets 44 lines by 136
// columns at 6 and 20 per inch; an unlisted guide gets 44 by 136 at 6 and 17, and an unlisted
// certificate the same with 142 columns.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::Pagina TF_Rel_Nota_Avulsa_Certificado_Inspecao::PaginaDaRotina(bool guia, const QString& rotina,
                                                                                                      bool comestivel) {
    Pagina pagina{44, guia ? 136 : 142, 6, 17};
    // This guide has two pages: 63 by 140 at 8 lines per inch for edible products, and the guide
    // default of 44 by 136 at 6 for the others. The flag changes no other routine's page.
    if (guia && rotina == kGuiaKordalt) return comestivel ? Pagina{63, 140, 8, 17} : pagina;
    // The spans give the two tables one type; as arrays of different lengths they could not be the
    // two results of one conditional.
    for (const PaginaRotina& p : guia ? std::span<const PaginaRotina>(kPaginasGuia) : std::span<const PaginaRotina>(kPaginasCertificado))
        if (rotina == QLatin1String(p.rotina)) return {p.linhas, p.colunas, p.lpp, p.cpp};
    return pagina;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::configuraPagina(bool guia, const QString& rotina) {
    // The product is looked up for these two guides alone. For other routines layout_comestivel
    // keeps its former value, which PaginaDaRotina does not use for them.
    if (guia && (rotina == kGuiaKordalt || rotina == kGuiaMoltrena)) layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    const Pagina p = PaginaDaRotina(guia, rotina, layout_comestivel == 1);
    RDprint1.TamanhoQteLinhas = p.linhas;
    RDprint1.TamanhoQteColunas = p.colunas;
    // Two densities are told apart on each axis: a value other than 8 prints at six lines per
    // inch, and one other than 20 at 17 characters. A table row with another density needs a new
    // case here.
    RDprint1.TamanhoQteLPP = p.linhasPorPolegada == 8 ? report::Oito : report::Seis;
    RDprint1.FonteTamanhoPadrao = p.caracteresPorPolegada == 20 ? report::S20cpp : report::S17cpp;
}

// Falls back to the common query while no job has chosen one, so callers get a valid reference.
db::Query& TF_Rel_Nota_Avulsa_Certificado_Inspecao::Relatorio() { return relatorio_ != nullptr ? *relatorio_ : Q_Relatorio; }

// Reads the current row's consignee and destination at each call, but compares them just once per
// job, on the first call. Consignatario_Ini and Destino_Ini must hold their starting values by
// then.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
    Consignatario_Fim = Relatorio().FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    Destino_Fim = Relatorio().FieldByName(QStringLiteral("DESTINO")).AsString();
    if (ChecouDiversos) return;
    ChecouDiversos = true;
    // Both have to differ. Consignee A against B with the same destination leaves the flag false,
    // and the block then prints the first consignee's name.
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
}

// Returns the COMESTIVEL value that configuraPagina stores in layout_comestivel, where 1 means the
// edible layout. A product that is missing or has a null there counts as 0. Without items it shows
// a message and aborts the print.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
    // The number of the current invoice: every outgoing invoice of that number counts.
    QVariant numero;
    {
        db::Query n(db::Data_Base());
        n.SQL = {QStringLiteral("SELECT NOTA_SAIDA FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA")};
        n.ParamByName(QStringLiteral("NOTA")).SetValue(notaSaida());
        n.Open();
        // If the invoice is not found the number stays null, the query below matches nothing and
        // the method ends with its message.
        if (!n.IsEmpty()) numero = n.FieldByName(QStringLiteral("NOTA_SAIDA")).Value();
    }
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 8939*/ DISTINCT COALESCE(P.COMESTIVEL, 0) COMESTIVEL"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
        QStringLiteral(" WHERE NS.NOTA_SAIDA = :NOTA_SAIDA"),
    };
    q.ParamByName(QStringLiteral("NOTA_SAIDA")).SetValue(numero);
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    return q.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line) {
    // The length of the line without its leading and trailing blanks and control characters.
    int inicio = 0;
    int fim = Line.size();
    while (inicio < fim && Line.at(inicio).unicode() <= 32) ++inicio;
    while (fim > inicio && Line.at(fim - 1).unicode() <= 32) --fim;
    const int n = fim - inicio;
    // Line breaks become blanks one for one, so the text keeps its length: a carriage return with
    // a line feed turns into two blanks.
    QString resultado = Line;
    for (int i = 0; i < n && i < resultado.size(); ++i)
        if (resultado.at(i) == u'\r' || resultado.at(i) == u'\n') resultado[i] = u' ';
    return resultado;
}

// ---- closing blocks ----

namespace {

// Where a placement puts each text: a line, and the columns counted from Col.
struct Posicoes {
    // The tables below are filled by position, so a field added, removed or moved here has to be
    // changed in both of them at the same place.
    int linhaTotais, colNotas, colSerie, colPeso, colQuantidade, colGraus;
    // Zero under billing method C, where imprimeBloco skips these texts; they are not positions to
    // print at.
    int linhaPonto, linhaDavevadiva, colPonto, colRemetente;
    int linhaSelecionado, colCidade, colEmpresa;
    int linhaCliente, linhaConsignatario, linhaInspecao, linhaOrigem, linhaTransporte, linhaDestino;
    // The left and right text columns shared by the lines from the customer down to the
    // destination.
    int colTexto, colTextoDireita;
    int linhaLacre, colHora, colNumeroLacre, colVias;
    int linhaData, colDia, colMes, colAno;  // in the normal size
};

// Other billing methods.
constexpr Posicoes kPosicoes{28, 2, 26, 36, 54, 68,        //
                             29, 30, 2, 50,               //
                             31, 2, 50,                   //
                             32, 33, 34, 35, 36, 37, 2, 50,  //
                             39, 2, 20, 50,               //
                             41, 26, 30, 46};
// Billing method C: no shipping point, a narrower block.
constexpr Posicoes kPosicoesMetodoC{26, 6, 30, 40, 58, 72,  //
                                    0, 0, 0, 0,            //
                                    28, 6, 54,             //
                                    29, 30, 31, 32, 33, 34, 6, 54,  //
                                    36, 6, 24, 54,         //
                                    38, 26, 30, 46};

}  // namespace

// What differs between the closing blocks. A fresh Bloco is the plain certificate's block with the
// common positions, and each ImprimeTotais method sets just its differences.
struct TF_Rel_Nota_Avulsa_Certificado_Inspecao::Bloco {
    bool metodoC = false;
    bool totais = true;         // weight and quantity on the totals line
    // Nenhuma leaves the origin line out, Estabelecimento prints the invoice's company with the
    // SIF number, and Digitado prefers the text typed in the dialog. It is not read when
    // inspecaoNaOrigem is set.
    Origem origem = Origem::Nenhuma;
    bool inspecaoNaOrigem = false;  // the origin line gives way to the inspection text when the data are printed
    // Puts the company's city and a comma before the day.
    bool cidadeNaData = false;
    // Prints the year with two digits.
    bool anoCurto = false;
    // Takes the date from the invoice instead of the print date. The open query must be
    // Q_Relatorio, since the other one has no DATA_EMISSAO.
    bool dataEmissao = false;
    // Adds the plant's line above the totals and drops the company name beside the inspection
    // text.
    bool cabecalhoPlanta = false;
};

// Columns are counted from Col, so changing Col shifts the whole block sideways. The text goes out
// in the condensed 17 pitch, unlike the date line, which uses Imp.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imp(int linha, int coluna, const QString& texto) {
    RDprint1.ImpF(linha, Col + coluna, texto, report::comp17);
}

// Read again for each block, with the company of the invoice. A company without a parameter row
// counts as 0, and the caller accepts just 1 as yes.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimeDadosCertificado() {
    Q_Verifica_Imprime_Dados.Close();
    Q_Verifica_Imprime_Dados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa());
    Q_Verifica_Imprime_Dados.Open();
    return Q_Verifica_Imprime_Dados.IsEmpty() ? 0
                                              : Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger();
}

// Gives an empty text when there is no open note with a row, for example when the invoice comes
// from the manual list, so those positions print blank.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::textoSelecionado(const char* campo) const {
    if (notaSelecionada == nullptr || !notaSelecionada->Active() || notaSelecionada->IsEmpty()) return {};
    return notaSelecionada->FieldByName(QString::fromLatin1(campo)).AsString();
}

// Writes the closing block from top to bottom. It works on the current row of Relatorio() and on
// Total_Peso, Total_Quantidade and Consignatario_Ini, which must be complete before the call;
// nothing here adds them up.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimeBloco(const Bloco& b) {
    const Posicoes& p = b.metodoC ? kPosicoesMetodoC : kPosicoes;
    db::Query& r = Relatorio();
    const bool dados = imprimeDadosCertificado() == 1;
    const QString inspecao = TextoConfigurado("ORBEX_CERTIFICADO_INSPECAO", QStringLiteral("certificado/inspecao"));
    const QString sif = EdtSif->Text();
    // Company ABC with SIF 123 gives "ABC- S.I.F 123". With the SIF edit hidden the text ends
    // after "S.I.F ".
    const QString estabelecimento = r.FieldByName(QStringLiteral("ESTABELECIMENTO_ORIGEM")).AsString() + QStringLiteral("- S.I.F ") + sif;
    // 1.
    imp(p.linhaTotais, p.colNotas, r.FieldByName(QStringLiteral("NOTAS")).AsString());
    imp(p.linhaTotais, p.colSerie, edSerie->Text());
    if (b.totais) {
        // Right alignment keeps the decimals of different amounts under one another. In the common
        // table 15 characters from column 36 end at 50, before the quantity at 54, whose 10
        // characters end at 63, before the degrees at 68.
        imp(p.linhaTotais, p.colPeso, AlinhaDireita(db::FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15));
        imp(p.linhaTotais, p.colQuantidade, AlinhaDireita(db::FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10));
    }
    imp(p.linhaTotais, p.colGraus, edGrau1->Text() + QLatin1Char(' ') + edGrau2->Text());
    // 2.
    if (!b.metodoC) {
        // These positions are zero in the table of method C, so the condition around them must
        // stay.
        imp(p.linhaPonto, p.colPonto, r.FieldByName(QStringLiteral("PONTO_EMBARQUE")).AsString());
        imp(p.linhaPonto, p.colRemetente, r.FieldByName(QStringLiteral("REMETENTE")).AsString());
        imp(p.linhaDavevadiva, p.colPonto, r.FieldByName(QStringLiteral("DAVEVADIVA")).AsString());
    }
    if (b.cabecalhoPlanta) {
        const QString planta = TextoConfigurado("ORBEX_CERTIFICADO_PLANTA", QStringLiteral("certificado/planta"));
        const QString sifPlanta = TextoConfigurado("ORBEX_CERTIFICADO_SIF", QStringLiteral("certificado/sif"));
        imp(p.linhaTotais - 2, p.colTexto, planta + QStringLiteral(" - S.I.F ") + sifPlanta);
    }
    // 3.
    if (dados) {
        imp(p.linhaSelecionado, p.colCidade, textoSelecionado("CIDADE"));
        imp(p.linhaSelecionado, p.colEmpresa, textoSelecionado("NOME_EMPRESA"));
    }
    // 4. and 5.
    imp(p.linhaCliente, p.colTexto, QStringLiteral("ZELVORA"));
    // The name comes from Consignatario_Ini and not from the current row. ImprimeDiversos stays
    // false, as imprime set it, unless VerificaDiversos has run in this job.
    imp(p.linhaConsignatario, p.colTexto, ImprimeDiversos ? QStringLiteral("DIVERSOS") : Consignatario_Ini);
    // 6. and the origin.
    if (b.inspecaoNaOrigem) {
        if (dados) {
            imp(p.linhaOrigem, p.colTexto, inspecao);
            imp(p.linhaOrigem, p.colTextoDireita, textoSelecionado("NOME_EMPRESA"));
        } else
            imp(p.linhaOrigem, p.colTexto, estabelecimento);
    } else {
        if (dados) {
            imp(p.linhaInspecao, p.colTexto, inspecao);
            // With the plant's line above, the company name on the right is left out.
            if (!b.cabecalhoPlanta) imp(p.linhaInspecao, p.colTextoDireita, textoSelecionado("NOME_EMPRESA"));
        }
        // Independent of the printed data, so the origin can follow the inspection text on the
        // next line. An empty edit under Digitado falls back to the establishment, so the line is
        // not left blank.
        if (b.origem == Origem::Estabelecimento)
            imp(p.linhaOrigem, p.colTexto, estabelecimento);
        else if (b.origem == Origem::Digitado)
            imp(p.linhaOrigem, p.colTexto, edtEstabelecimentoOrigem->Text().isEmpty() ? estabelecimento : edtEstabelecimentoOrigem->Text());
    }
    // 7. and 8.
    imp(p.linhaTransporte, p.colTexto, (dados ? QStringLiteral("Rodoviário - ") : QString()) + edMeioTransporte->Text());
    imp(p.linhaDestino, p.colTexto,
        ImprimeDiversos ? QStringLiteral("DIVERSOS") : r.FieldByName(QStringLiteral("DESTINO")).AsString());
    // 9.
    imp(p.linhaLacre, p.colHora, AdrockDateTimeEdit3->Text());
    imp(p.linhaLacre, p.colNumeroLacre, edNumeroLacre->Text());
    // Padded to two digits: "3" prints as 03. A text that is not a whole number converts to 0 and
    // prints as 00.
    imp(p.linhaLacre, p.colVias, QStringLiteral("%1").arg(edVias->Text().trimmed().toInt(), 2, 10, QLatin1Char('0')));
    // 10. in the normal size.
    QDate data = DataImpressao.isValid() ? DataImpressao : DataHoraServidor().date();
    // The invoice's issue date overrides both the chosen print date and the server's date, which
    // stands in when no valid print date was given.
    if (b.dataEmissao) data = r.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    TDataHoraDecomposta partes;
    // Midnight is added because the function takes a date with a time; just the day, month and
    // year are used below.
    DecompoeDataHora(partes, QDateTime(data, QTime(0, 0)));
    // 24 characters and the comma fill the columns from Col to Col + 24, which leaves one blank
    // before the day at Col + 26. The right alignment keeps a short city name next to the comma.
    if (b.cidadeNaData)
        RDprint1.Imp(p.linhaData, Col, AlinhaDireita(r.FieldByName(QStringLiteral("CIDADE")).AsString(), 24) + QLatin1Char(','));
    RDprint1.Imp(p.linhaData, Col + p.colDia, QStringLiteral("%1").arg(partes.Dia, 2, 10, QLatin1Char('0')));
    RDprint1.Imp(p.linhaData, Col + p.colMes, NomeMes(partes.Mes));
    // The remainder is padded with a zero, so 2005 prints as 05 in the short form and as 2005 in
    // the long one.
    RDprint1.Imp(p.linhaData, Col + p.colAno,
                 b.anoCurto ? QStringLiteral("%1").arg(partes.Ano % 100, 2, 10, QLatin1Char('0')) : QString::number(partes.Ano));
}

namespace {
// An unset or different configuration value selects the common positions. The Ferrunda and
// Lavrosco blocks do not ask and keep the common positions under either method.
bool metodoC() { return BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"); }
}  // namespace

// Uses the defaults: totals printed, no origin line, no city and a four-digit year.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
    Bloco b;
    b.metodoC = metodoC();
    imprimeBloco(b);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoZelvora() {
    Bloco b;
    b.metodoC = metodoC();
    // The origin line and the city belong to the common layout; under method C this prints the
    // same block as the sanitary certificate.
    if (!b.metodoC) {
        b.origem = Origem::Estabelecimento;
        b.cidadeNaData = true;
    }
    imprimeBloco(b);
}

// Differs from the Zelvora guide in the two-digit year, and just under the common layout.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoZelvoraCassilandia() {
    Bloco b;
    b.metodoC = metodoC();
    if (!b.metodoC) {
        b.origem = Origem::Estabelecimento;
        b.cidadeNaData = true;
        b.anoCurto = true;
    }
    imprimeBloco(b);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioFerrunda() {
    Bloco b;
    // The totals line keeps the invoice numbers, the series and the degrees but leaves out weight
    // and quantity.
    b.totais = false;
    b.inspecaoNaOrigem = true;
    b.cidadeNaData = true;
    imprimeBloco(b);
}

// Guide and certificate share one block here, so a change to the certificate's changes the guide
// as well.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoFerrunda() { ImprimeTotaisCertificadoSanitarioFerrunda(); }

// Reads DATA_EMISSAO, so it needs Q_Relatorio open. imprime chooses that query unless the
// configured guide is the sinop one.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLavrosco() {
    Bloco b;
    b.origem = Origem::Digitado;
    b.cabecalhoPlanta = true;
    b.cidadeNaData = true;
    b.dataEmissao = true;
    imprimeBloco(b);
}

// Calls the routine named in the configuration and passes it this form, through which it reaches
// the query, the printer and the closing blocks. The result tells imprime whether to close the job
// or abandon it; the text is the message for a failed call.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito() {
    return ExecutaImpressaoPorNome<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao*)>(
        BuscaConfiguracao(QStringLiteral("imprime_guia_transito")).toString(),
        QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"), this);
}

// The template argument fixes the signature, so a routine offered under this name must take a
// pointer to this form and return nothing, the same as for the guide.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoInspecao() {
    return ExecutaImpressaoPorNome<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao*)>(
        BuscaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString(),
        QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"), this);
}
