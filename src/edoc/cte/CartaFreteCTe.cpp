// Freight letters of the selected CT-e: the letters never printed are logged and
// printed (or previewed), those printed before go through the reprint control (a user
// allowed second copies is asked; copies marked "Sem Valor" are not logged), three
// copies on each page, the texts by CIOT and the carrier's header rule; after the
// documents dialog the database generates each letter's incoming invoice.

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/DocumentosTransporteSql.h"
#include "src/edoc/cte/U_ReimpressaoCartaFrete.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The letters of the CT-e under `chave`, leaving out trips subcontracted to the
// plant's own fleet, with what the report prints of each.
QStringList sqlCartaFrete(int chave) {
    // Both letter queries come from this one text and differ only in the list number, so they
    // return the same columns and the report can switch between them. The driver's name and CPF
    // and the plate each come from the first row by id: a CT-e with two drivers prints the first
    // one, with name and CPF from the same row. The left joins keep a letter whose company, trip
    // or subcontractor is not found.
    return {
        QStringLiteral("SELECT CF.SEQUENCIAL_CARTA_FRETE, CF.ID_CTE, CF.NUMERO_CARTA_FRETE, CF.REGISTRO_CIOT,"),
        QStringLiteral("       CF.DATA_EMISSAO, CF.VALOR_FRETE, CF.VALOR_ADIANTAMENTO, CF.VALOR_DESCONTOS, CF.VALOR_SALDO,"),
        QStringLiteral("       C.NUMERO_DOCUMENTO NUMERO_CTE, C.SERIE SERIE_CTE, C.ID_ENTIDADE_EMITENTE,"),
        QStringLiteral("       EMP.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL, ORBEX.FORMATA_CNPJ(EMP.CGC) EMITENTE_CNPJ,"),
        QStringLiteral("       ORBEX.FORMATA_RG_INSCRICAO(EMP.INSCRICAO_ESTADUAL) EMITENTE_INSCRICAO_ESTADUAL,"),
        QStringLiteral("       TRIM(EMP.ENDERECO || ', ' || EMP.NUMERO || ' - ' || EMP.BAIRRO) EMITENTE_LOGRADOURO_COMPLETO,"),
        QStringLiteral("       EMP.CEP || ' - ' || EMP.CIDADE || '/' || EMP.UF EMITENTE_CEP_COMPLETO,"),
        QStringLiteral("       SUB.NOME CONTRATADO_NOME, SUB.CPF_CNPJ CONTRATADO_CNPJ,"),
        QStringLiteral("       (SELECT M.NOME FROM ORBEX_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE"),
        QStringLiteral("         ORDER BY M.ID_CTE_MOTORISTA LIMIT 1) MOTORISTA_NOME,"),
        QStringLiteral("       (SELECT M.CPF FROM ORBEX_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE"),
        QStringLiteral("         ORDER BY M.ID_CTE_MOTORISTA LIMIT 1) MOTORISTA_CPF,"),
        QStringLiteral("       (SELECT VE.PLACA FROM ORBEX_FIS.CTE_VEICULO VE WHERE VE.ID_CTE = C.ID_CTE"),
        QStringLiteral("         ORDER BY VE.ID_CTE_VEICULO LIMIT 1) PLACA,"),
        QStringLiteral("       V.CIDADE_INI_XMUN || ' - ' || V.CIDADE_INI_UF ORIGEM,"),
        QStringLiteral("       V.CIDADE_FIM_XMUN || ' - ' || V.CIDADE_FIM_UF DESTINO,"),
        // The carrier's header rule (aplicarCabecalhoCartaFrete).
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ORBEX_VEN.PARAMETROS P"),
        QStringLiteral("                          WHERE P.SEQUENCIAL_TRANSPORTADORA = C.ID_ENTIDADE_EMITENTE"),
        QStringLiteral("                            AND P.RETIRAR_CABECALHO_CARTA_FRETE = 1) THEN 1 ELSE 0 END"),
        QStringLiteral("         RETIRAR_CABECALHO_CARTA_FRETE"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_CARTA_FRETE CF"),
        QStringLiteral("  JOIN ORBEX_FIS.CTE C ON C.ID_CTE = CF.ID_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CTE_VIAGEM VG ON VG.ID_CTE_VIAGEM = (SELECT MIN(T.ID_CTE_VIAGEM) FROM (") +
            edoc::transporte::viagensDoCTe(QStringLiteral("C")) + QStringLiteral(") T)"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE SUB ON SUB.ID_ENTIDADE = VG.SUBCONTRATADO_ID_ENTIDADE"),
        QStringLiteral(" WHERE CF.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = %1)").arg(chave),
        QStringLiteral("   AND NOT ") + edoc::transporte::subcontratadoDaPlanta(QStringLiteral("C")),
        QStringLiteral(" ORDER BY CF.NUMERO_CARTA_FRETE, CF.SEQUENCIAL_CARTA_FRETE"),
    };
}

const QString kMoedaCarta = QStringLiteral("#,##0.00");

// The issuer's block and the captions that the carrier's header rule shows or hides.
const char* const kCabecalhoCartaFrete[] = {
    "ppLogoEmpresa", "ppLogoEmpresa1", "ppLogoEmpresa2", "EMITENTE_RAZAO_SOCIAL", "lblCnpj", "EMITENTE_CNPJ",
    "lblInscricao", "EMITENTE_INSCRICAO_ESTADUAL", "lblEndereco", "EMITENTE_LOGRADOURO_COMPLETO", "lblCep",
    "EMITENTE_CEP_COMPLETO", "lblAdiantamento", "lblMotorista", "lblRodoviario",
};

// The logo of each copy on the page.
const char* const kLogosCartaFrete[] = {"ppLogoEmpresa", "ppLogoEmpresa1", "ppLogoEmpresa2"};

// Draws one money box, 45 mm wide, with the caption above the value. The callers place the boxes
// 47 mm apart, at 2, 49, 96 and 143, which leaves 2 mm between them and ends the last at 188,
// inside the 194 mm of printable width.
void valorCarta(report::Band& b, const QString& titulo, const QString& campo, double x, double y) {
    b.addBox(QRectF(x, y, 45, 9), 0.4);
    b.addLabel(titulo, QRectF(x + 1, y + 0.5, 43, 3)).size(5.5);
    b.addField(campo, QRectF(x + 1, y + 4, 43, 4.5), kMoedaCarta).size(8).bold().alignRight();
}

}  // namespace

void TF_eDoc::criaCartaFrete() {
    Q_CartaFrete.Name = QStringLiteral("Q_CartaFrete");
    // List 6 holds the CT-e not printed before and list 5 those already printed. imprimeCartaFrete
    // fills the lists by these same numbers, so a change has to be made in both places.
    Q_CartaFrete.SQL = sqlCartaFrete(6);
    Q_CartaFreteImpressa.Name = QStringLiteral("Q_CartaFreteImpressa");
    Q_CartaFreteImpressa.SQL = sqlCartaFrete(5);

    qryImpressaocartaFrete.Name = QStringLiteral("qryImpressaocartaFrete");
    // With cached updates, Post only keeps the row in memory; it reaches the table through the
    // insert statement below when the AfterPost handler applies it.
    qryImpressaocartaFrete.CachedUpdates = true;
    qryImpressaocartaFrete.UpdateObject = &updImpressaocartaFrete;
    // The query serves as a buffer for new rows. The parameter only decides which rows are loaded
    // at opening, and rows for other letters can be added while it stays open.
    qryImpressaocartaFrete.SQL = {
        QStringLiteral("SELECT ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_CARTA_FRETE_EMISSAO"),
        QStringLiteral(" WHERE ID_CTE_CARTA_FRETE = :sequencial_carta_frete"),
    };
    updImpressaocartaFrete.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)"),
        QStringLiteral("VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)"),
    };
    // Insert fires the first handler, which fills in user and time, and Post fires the second,
    // which writes the row. registrarEmissaoCartaFrete sets just the two ids and relies on both
    // handlers for the rest.
    qryImpressaocartaFrete.AfterInsert = [this](db::DataSet& d) { qryImpressaocartaFreteAfterInsert(d); };
    qryImpressaocartaFrete.AfterPost = [this](db::DataSet& d) { qryImpressaocartaFreteAfterPost(d); };

    // Three copies of the letter on each page, one letter per page.
    report::ReportLayout& r = ppCartaFrete;
    r.name = QStringLiteral("ppCartaFrete");
    r.title = QStringLiteral("Carta Frete");
    r.unit = report::Unit::Millimetre;
    r.page.size = QPageSize::A4;
    r.page.margins = QMarginsF(8, 6, 8, 6);
    r.copiesPerPage = 3;
    // A4 is 210 mm wide, and margins of 8 mm on each side leave 194. The positions below follow
    // from it: largura - 120 is 74, so the title block that starts at 118 ends at 192.
    const double largura = r.printableWidth();
    // Q_CartaFrete is only the starting dataset: imprimirCartas points this section at the list
    // being printed.
    report::Section& cartas = r.addSection(&Q_CartaFrete, QStringLiteral("ppBDECartaFrete"));
    cartas.printWhenEmpty = false;
    report::Band& b = cartas.detail;
    b.name = QStringLiteral("ppDetailBand7");
    b.newPageBefore = true;
    // Three copies of 90 mm take 270 of the 285 mm that the 6 mm margins leave on a 297 mm page.
    // Above 95 mm the three copies would no longer fit.
    b.height = 90;
    b.beforePrint = [this](report::Band::Event& e) { ppCartaFreteBeforePrint(e); };
    b.addBox(QRectF(0, 0, largura, 88), 0.6);
    // The issuer.
    for (const char* logo : kLogosCartaFrete)
        b.addImage(QImage(), QRectF(2, 2, 22, 16)).named(QString::fromLatin1(logo));
    b.addField(QStringLiteral("EMITENTE_RAZAO_SOCIAL"), QRectF(26, 2, 90, 4.5)).named(QStringLiteral("EMITENTE_RAZAO_SOCIAL"))
        .bold()
        .size(8);
    // These label and field names are also listed in kCabecalhoCartaFrete, through which the
    // header rule finds the items. A name changed here has to be changed there too.
    const struct {
        const char* rotulo;
        const char* texto;
        const char* campo;
        double y;
    } emitente[] = {
        {"lblCnpj", "CNPJ", "EMITENTE_CNPJ", 7},
        {"lblInscricao", "Inscr. Estadual", "EMITENTE_INSCRICAO_ESTADUAL", 10.5},
        {"lblEndereco", "Endereço", "EMITENTE_LOGRADOURO_COMPLETO", 14},
        {"lblCep", "CEP", "EMITENTE_CEP_COMPLETO", 17.5},
    };
    for (const auto& e : emitente) {
        b.addLabel(QString::fromUtf8(e.texto), QRectF(26, e.y, 20, 3.5)).named(QString::fromLatin1(e.rotulo)).size(6);
        b.addField(QString::fromLatin1(e.campo), QRectF(46, e.y, 70, 3.5)).named(QString::fromLatin1(e.campo)).size(6);
    }
    b.addLabel(QStringLiteral("CARTA FRETE"), QRectF(118, 2, largura - 120, 6)).named(QStringLiteral("pplblcontrato"))
        .bold()
        .size(12)
        .alignCenter();
    // Created without text because the text depends on the letter: ppCartaFreteBeforePrint fills
    // it for a letter with a CIOT and clears it for one without.
    b.addLabel(QString(), QRectF(118, 8, largura - 120, 4)).named(QStringLiteral("ppLabel278")).bold().size(8).alignCenter();
    b.addLabel(QStringLiteral("ADIANTAMENTO DE FRETE"), QRectF(118, 12.5, largura - 120, 3.5))
        .named(QStringLiteral("lblAdiantamento"))
        .size(6.5)
        .alignCenter();
    b.addLabel(QStringLiteral("MOTORISTA"), QRectF(118, 16, 35, 3.5)).named(QStringLiteral("lblMotorista")).size(6.5);
    b.addLabel(QStringLiteral("RODOVIARIO DE BENS"), QRectF(155, 16, largura - 157, 3.5))
        .named(QStringLiteral("lblRodoviario"))
        .size(6.5)
        .alignRight();
    b.addLine(QLineF(0, 21, largura, 21), 0.4);
    // The letter.
    b.addLabel(QStringLiteral("Nº"), QRectF(2, 23, 8, 4)).size(7);
    b.addField(QStringLiteral("NUMERO_CARTA_FRETE"), QRectF(10, 23, 25, 4), QStringLiteral("0")).bold().size(9);
    b.addLabel(QStringLiteral("CT-e"), QRectF(38, 23, 10, 4)).size(7);
    b.addField(QStringLiteral("NUMERO_CTE"), QRectF(48, 23, 25, 4), QStringLiteral("0")).size(8);
    b.addLabel(QStringLiteral("Emissão"), QRectF(76, 23, 14, 4)).size(7);
    b.addField(QStringLiteral("DATA_EMISSAO"), QRectF(90, 23, 25, 4), QStringLiteral("dd/mm/yyyy")).size(8);
    b.addLabel(QStringLiteral("Contratado"), QRectF(2, 28, 20, 4)).size(7);
    b.addField(QStringLiteral("CONTRATADO_NOME"), QRectF(22, 28, 90, 4)).size(8);
    b.addField(QStringLiteral("CONTRATADO_CNPJ"), QRectF(114, 28, 40, 4)).size(8);
    b.addLabel(QStringLiteral("Motorista"), QRectF(2, 33, 20, 4)).size(7);
    b.addField(QStringLiteral("MOTORISTA_NOME"), QRectF(22, 33, 70, 4)).size(8);
    b.addLabel(QStringLiteral("CPF"), QRectF(94, 33, 8, 4)).size(7);
    b.addField(QStringLiteral("MOTORISTA_CPF"), QRectF(102, 33, 30, 4)).size(8);
    b.addLabel(QStringLiteral("Placa"), QRectF(134, 33, 12, 4)).size(7);
    b.addField(QStringLiteral("PLACA"), QRectF(146, 33, 30, 4)).size(8);
    b.addLabel(QStringLiteral("Origem"), QRectF(2, 38, 20, 4)).size(7);
    b.addField(QStringLiteral("ORIGEM"), QRectF(22, 38, 70, 4)).size(8);
    b.addLabel(QStringLiteral("Destino"), QRectF(94, 38, 16, 4)).size(7);
    b.addField(QStringLiteral("DESTINO"), QRectF(110, 38, 70, 4)).size(8);
    valorCarta(b, QStringLiteral("VALOR DO FRETE"), QStringLiteral("VALOR_FRETE"), 2, 44);
    valorCarta(b, QStringLiteral("ADIANTAMENTO"), QStringLiteral("VALOR_ADIANTAMENTO"), 49, 44);
    valorCarta(b, QStringLiteral("DESCONTOS"), QStringLiteral("VALOR_DESCONTOS"), 96, 44);
    valorCarta(b, QStringLiteral("SALDO"), QStringLiteral("VALOR_SALDO"), 143, 44);
    // The warnings.
    const double terco = (largura - 4) / 3;
    // Three equal columns: (194 - 4) / 3 is about 63.3, so the texts start near 2, 65.3 and 128.7
    // and are about 61.3 wide, with 2 mm between them. Wrapping is off, and the texts set later
    // bring their own line breaks.
    for (int i = 0; i < 3; ++i)
        b.addLabel(QString(), QRectF(2 + i * terco, 56, terco - 2, 14))
            .named(QStringLiteral("ppMemo%1").arg(i + 1))
            .size(6.5)
            .bold()
            .wrap(false)
            .align(Qt::AlignHCenter | Qt::AlignTop);
    b.addLine(QLineF(20, 80, 90, 80), 0.4);
    b.addLabel(QStringLiteral("Assinatura do Motorista"), QRectF(20, 81, 70, 3.5)).size(6).alignCenter();
    b.addLine(QLineF(110, 80, 180, 80), 0.4);
    b.addLabel(QStringLiteral("Assinatura do Emitente"), QRectF(110, 81, 70, 3.5)).size(6).alignCenter();
    // A copy without value, one mark per copy of the page.
    for (int i = 1; i <= 3; ++i) {
        // The three marks lie on the same spot and start hidden; the print handler shows at most
        // one of them, chosen by the number of the copy.
        report::Item& marca = b.addLabel(QStringLiteral("Sem Valor"), QRectF(60, 62, 80, 14))
                                  .named(QStringLiteral("pplblSemValor%1").arg(i))
                                  .bold()
                                  .size(28)
                                  .alignCenter();
        marca.color = QColor(170, 170, 170);
        marca.visible = false;
    }
}

// ---- The print run ----------------------------------------------------------------------------

void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
    // 1.
    LimpaClausulaIn(5);
    // Both lists are emptied before anything is selected; entries left by an earlier run would
    // otherwise be printed again.
    LimpaClausulaIn(6);
    habilitaBotoes(false, false);
    try {
        // 2.
        db::Query& selecao = selecionarCTe();
        if (selecao.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
            // Thrown inside the try, so the handler at the end enables the buttons again before
            // passing it on.
            db::Abort();
        }
        // 3.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            // Authorisation is demanded only where FORMA_EMISSAO is 1. A CT-e with 1 and SITUACAO
            // 'P' is reported and left out, while one with 3 and the same situation is accepted.
            // Leaving one out does not stop the others.
            if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A" &&
                selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                ui::MessageDlg(QStringLiteral("O CT-e ") + selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                                   QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                               ui::MsgDlgType::Warning, ui::mbOK);
                continue;
            }
            // The printed mark of the CT-e decides the route of its letters: 1 sends them through
            // the reprint control of step 6, another value to the logged first print of step 5.
            InsereClausulaIn(selecao.FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1 ? 5 : 6,
                             selecao.FieldByName(QStringLiteral("ID_CTE")).Value());
        }
        // 4.
        Q_CartaFreteImpressa.Close();
        // Both queries are opened before the first letter prints, so letters printed in step 5 do
        // not come back as reprints in step 6 of the same run.
        Q_CartaFreteImpressa.Open();
        Q_CartaFrete.Close();
        Q_CartaFrete.Open();
        // 5. The run's log rows are one transaction: a failed row leaves none and
        // nothing prints.
        if (!Q_CartaFrete.IsEmpty()) {
            registrarEmissoes(Q_CartaFrete);
            // The flag is a field and keeps the value of the last reprint. Without this reset,
            // first prints made after a draft reprint would come out marked "Sem Valor".
            cartaFreteSemValor_ = false;
            imprimirCartas(Q_CartaFrete, p_imprimir);
        }
        // 6.
        if (!Q_CartaFreteImpressa.IsEmpty()) controlarReimpressaoCartaFrete(p_imprimir);
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

// ---- The emission log ------------------------------------------------------------------------

void TF_eDoc::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
    // 1.
    if (!qryImpressaocartaFrete.Active()) {
        // Opened once and then left open, so the parameter is not set again for a second letter;
        // the letter's own id goes into each row below. registrarEmissoes closes the query after a
        // failure.
        qryImpressaocartaFrete.ParamByName(QStringLiteral("sequencial_carta_frete")).SetAsFloat(sequencial_carta_frete);
        qryImpressaocartaFrete.Open();
    }
    // 2.
    qryImpressaocartaFrete.Insert();
    qryImpressaocartaFrete.FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIS.SQ_CTE_CARTA_FRETE_EMISSAO")));
    qryImpressaocartaFrete.FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetAsFloat(sequencial_carta_frete);
    qryImpressaocartaFrete.Post();
}

void TF_eDoc::qryImpressaocartaFreteAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    DataSet.FieldByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
}

// 3. Each emission is in the database before the report prints.
void TF_eDoc::qryImpressaocartaFreteAfterPost(db::DataSet& DataSet) {
    // ApplyUpdates sends the cached row, and CommitUpdates then marks the cache as applied, so the
    // row is not sent again with the next letter. Neither ends the transaction: registrarEmissoes
    // commits it after the last letter.
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

// ---- Reprints -------------------------------------------------------------------------------

void TF_eDoc::controlarReimpressaoCartaFrete(bool p_imprimir) {
    // 1.
    db::Query permissao(db::Data_Base());
    permissao.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_FIS.PARAMETROS_USUARIO_2VIA"),
        QStringLiteral(" WHERE UPPER(USUARIO) = UPPER(:USUARIO)"),
    };
    permissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    permissao.Open();
    // 2.
    if (permissao.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() == 0) {
        // A user without an entry is not turned away: the letters still print, but marked, with no
        // question asked and no row in the emission log. The name comparison above ignores case.
        cartaFreteSemValor_ = true;
        imprimirCartaFreteImpressa(p_imprimir);
        return;
    }
    // 3.
    QStringList numeros;
    // Format 'f' with 0 decimals writes out every digit; the default format would show letter
    // 1234567 as 1.23457e+06.
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
        numeros << QString::number(Q_CartaFreteImpressa.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsFloat(), 'f', 0);
    auto* pergunta = ui::Create<TF_ReimpressaoCartaFrete>(this, numeros.join(QStringLiteral(", ")));
    int resposta = ui::mrNo;
    bool rascunho = true;
    try {
        // The answer and the check box are copied into locals because the dialog is freed before
        // they are used.
        resposta = pergunta->ShowModal();
        rascunho = pergunta->chkRascunho->Checked();
    } catch (...) {
        pergunta->Free();
        throw;
    }
    pergunta->Free();
    // 4.
    if (resposta != ui::mrYes) return;
    // An answer other than yes has already ended the run with nothing printed. With the draft box
    // ticked the copies are marked and not logged; unticked, the reprint is logged like a first
    // print, and before printing, so a failure to log stops the print.
    cartaFreteSemValor_ = rascunho;
    if (!rascunho) registrarEmissoes(Q_CartaFreteImpressa);
    imprimirCartaFreteImpressa(p_imprimir);
}

void TF_eDoc::imprimirCartaFreteImpressa(bool p_imprimir) { imprimirCartas(Q_CartaFreteImpressa, p_imprimir); }

// Every letter of the list is logged before any of them prints.
void TF_eDoc::registrarEmissoes(db::Query& cartas) {
    db::Database& base = db::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        db::Savepoint ponto(base);
        for (cartas.First(); !cartas.Eof(); cartas.Next())
            registrarEmissaoCartaFrete(cartas.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
        ponto.Release();
        if (propria) base.Commit();
    } catch (...) {
        // With a transaction of its own, a failure at the third of five letters also removes the
        // rows of the first two. A transaction opened by the caller is left for the caller to end.
        if (propria && base.InTransaction()) base.Rollback();
        // Closing drops what is still in the cache, so a failed row is not applied together with
        // the rows of a later run; registrarEmissaoCartaFrete opens the query again when it needs
        // it.
        qryImpressaocartaFrete.Close();
        throw;
    }
}

void TF_eDoc::imprimirCartas(db::Query& cartas, bool p_imprimir) {
    // One layout serves first prints and reprints, so its section has to be pointed at the right
    // list before each print or preview, and the logos are loaded before the report starts.
    ppCartaFrete.sections.front().dataSet = &cartas;
    ppDetailBand7BeforePrint();
    if (p_imprimir)
        imprimirRelatorioPadrao(ppCartaFrete, QStringLiteral("CartaFrete"));
    else
        exibirPreview(ppCartaFrete, false);
}

// ---- The report's handlers ---------------------------------------------------------------------

// The texts of each letter by its CIOT, the copy's "Sem Valor" mark and logo, then the
// carrier's header rule.
void TF_eDoc::ppCartaFreteBeforePrint(report::Band::Event& e) {
    db::DataSet& carta = *e.context.dataSet;
    for (const char* memo : {"ppMemo1", "ppMemo2", "ppMemo3"}) e.item(QString::fromLatin1(memo)).text.clear();
    // Trimmed, so a registration made only of blanks counts as no CIOT.
    const QString ciot = carta.FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed();
    if (!ciot.isEmpty()) {
        // Both branches set the three warnings, the title and the line under it, so a letter does
        // not depend on what the one before it left in these items.
        for (const char* memo : {"ppMemo1", "ppMemo2", "ppMemo3"})
            e.item(QString::fromLatin1(memo)).text = QStringLiteral("A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE "
                                                                    "COMBUSTÍVEIS\nREGISTRO NO CIOT: ") +
                                                     ciot;
        e.item(QStringLiteral("pplblcontrato")).text = QStringLiteral("CONTRATO DE TRANSPORTES");
        e.item(QStringLiteral("ppLabel278")).text = QStringLiteral("RODOVIÁRIO DE BENS");
    } else {
        e.item(QStringLiteral("ppMemo3")).text =
            QStringLiteral("A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO");
        e.item(QStringLiteral("ppMemo1")).text =
            QStringLiteral("A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\nPLACA E DADOS DO MOTORISTA");
        e.item(QStringLiteral("ppMemo2")).text = QStringLiteral("A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE");
        e.item(QStringLiteral("pplblcontrato")).text = QStringLiteral("CARTA FRETE");
        e.item(QStringLiteral("ppLabel278")).text.clear();
    }
    for (int i = 1; i <= 3; ++i) {
        // Copies count from 1 and the logo array from 0: on copy 2 of a marked letter,
        // pplblSemValor2 and ppLogoEmpresa1 are shown and the other marks and logos are hidden.
        // The logos share one rectangle, so showing more than one would print them over each
        // other.
        e.item(QStringLiteral("pplblSemValor%1").arg(i)).visible = cartaFreteSemValor_ && i == e.context.copy;
        e.item(QString::fromLatin1(kLogosCartaFrete[i - 1])).visible = i == e.context.copy;
    }
    // Comes last because the header rule builds on the visibility just given to the logos.
    aplicarCabecalhoCartaFrete(e);
}

// The company's logo in the three copies, once for the life of the console.
void TF_eDoc::ppDetailBand7BeforePrint() {
    report::Band& banda = ppCartaFrete.sections.front().detail;
    std::vector<report::Item*> logos;
    for (const char* nome : kLogosCartaFrete) logos.push_back(banda.findItem(QString::fromLatin1(nome)));
    carregarLogoRelatorio(logos, logosCartaFreteCarregados_);
}

// The carrier whose parameters ask for it keeps the issuer's header only on letters
// that are CIOT transport contracts (read per letter, with the letter's CT-e emitter).
void TF_eDoc::aplicarCabecalhoCartaFrete(report::Band::Event& e) {
    if (e.context.dataSet->FieldByName(QStringLiteral("RETIRAR_CABECALHO_CARTA_FRETE")).AsInteger() != 1) return;
    exibirCabecalhoCartaFrete(
        e, !e.context.dataSet->FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed().isEmpty());
}

void TF_eDoc::exibirCabecalhoCartaFrete(report::Band::Event& e, bool exibir) {
    for (const char* nome : kCabecalhoCartaFrete) {
        report::Item& item = e.item(QString::fromLatin1(nome));
        // Each copy shows its own logo only.
        const bool logo = QByteArray(nome).startsWith("ppLogoEmpresa");
        // When the header is shown, an ordinary item becomes visible but a logo keeps the state
        // set for its copy: on copy 2 ppLogoEmpresa stays hidden and ppLogoEmpresa1 stays visible.
        // When the header is hidden, the logos go with the rest.
        item.visible = exibir && (!logo || item.visible);
    }
    // Does not depend on exibir: once the carrier's rule applies, this title is hidden on
    // transport contracts and plain letters alike.
    e.item(QStringLiteral("pplblcontrato")).visible = false;
}

// ---- The incoming invoices of the letters -----------------------------------------------------

void TF_eDoc::geraNotaEntradaCartaFrete() {
    // Works on the rows left in the two letter queries by the print run, and passes over a query
    // that is not open. The procedure receives the id of the CT-e, while the search for an
    // existing invoice below goes by the letter.
    const auto gera = [](const QVariant& id_cte) {
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_fis.pkg_cte__gerar_nota_entrada_carta_frete"));
        proc.AddParam(QStringLiteral("p_id_cte")).SetValue(id_cte);
        proc.ExecProc();
    };
    // 1.
    if (Q_CartaFrete.Active())
        for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
            gera(Q_CartaFrete.FieldByName(QStringLiteral("ID_CTE")).Value());
    // 2.
    if (Q_CartaFreteImpressa.Active())
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next()) {
            // A letter printed before may already have its invoice, so one is searched for by
            // SEQUENCIAL_CARTA_FRETE and the procedure runs only when none is found. The letters
            // of the first list go to the procedure without this search.
            const QVariant nota = BuscaCampo(QStringLiteral("ORBEX_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                             QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                                             Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).Value());
            if (nota.isNull()) gera(Q_CartaFreteImpressa.FieldByName(QStringLiteral("ID_CTE")).Value());
        }
}
