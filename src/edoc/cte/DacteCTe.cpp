// The DACTE of CT-e: "Imprime" sends the printable CT-e to the manager's default
// printer; "Preview" merges the manager's PDFs of the printable ones into one file
// and shows the others from the database in the conference reports: DacteConferencia
// (key 5) and ppRCT for manual CT-e (key 25), each CT-e on its own page with its
// documents, service components and transporter.

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

// A text of the CT-e's text row with "." as decimal separator as a number (null when empty).
QString numeroTextoDacte(const QString& coluna) {
    // TRIM comes first, so a text of blanks becomes '' and then NULL instead of failing the cast:
    // ' 12.50 ' gives 12.50 and '   ' gives NULL. The column goes into the SQL as it stands, so it
    // has to be a column expression of the query.
    return QStringLiteral("CAST(NULLIF(TRIM(") + coluna + QStringLiteral("), '') AS NUMERIC)");
}

// A party of the CT-e (alias `a` of ORBEX_VEN.ENTIDADE) as name, document and state.
QString parteDacte(const QString& a, const QString& papel) {
    // The alias %1 picks the joined row and the prefix %2 names the output columns: REM with
    // REMETENTE gives REM.NOME as REMETENTE_NOME. parteBloco builds the same names from its own
    // prefix, so the suffixes must agree in both. The text ends in a comma, so another column has
    // to follow it in the SELECT.
    return QStringLiteral("       %1.NOME %2_NOME, %1.CPF_CNPJ %2_CNPJ, %1.RG_INSCRICAO %2_IE,"
                          " TRIM(%1.ENDERECO || ' ' || %1.NUMERO) %2_ENDERECO, %1.UF %2_UF,")
        .arg(a, papel);
}

const QString kMoedaDacte = QStringLiteral("#,0.00");

// A framed cell: its caption above, the value below.
report::Item& celulaDacte(report::Band& banda, const QString& titulo, const QString& campo, double x, double y,
                          double largura, const QString& formato = {}) {
    // The cell is 8 high: the caption takes 0.3 to 3.3 and the value 3.6 to 7.6 below y. Rows of
    // cells are therefore stacked 8 apart. The value's item is returned so that the caller can
    // still choose its dataset and alignment.
    banda.addBox(QRectF(x, y, largura, 8), 0.4);
    banda.addLabel(titulo, QRectF(x + 0.8, y + 0.3, largura - 1.6, 3)).size(5);
    return banda.addField(campo, QRectF(x + 0.8, y + 3.6, largura - 1.6, 4), formato).size(7);
}

// A party's block: caption, name, document, registration, address and state.
void parteBloco(report::Band& banda, const QString& titulo, const QString& papel, double x, double y, double largura) {
    // The block is 17 high, and its callers place the rows at 51, 68 and 85, each where the one
    // above ends.
    banda.addBox(QRectF(x, y, largura, 17), 0.4);
    banda.addLabel(titulo, QRectF(x + 0.8, y + 0.3, largura - 1.6, 3)).size(5).bold();
    banda.addField(papel + QStringLiteral("_NOME"), QRectF(x + 0.8, y + 3.5, largura - 1.6, 3.5)).size(6.5);
    banda.addLabel(QStringLiteral("CNPJ/CPF"), QRectF(x + 0.8, y + 7.2, 12, 3)).size(5);
    banda.addField(papel + QStringLiteral("_CNPJ"), QRectF(x + 13, y + 7.2, 30, 3)).size(6);
    banda.addLabel(QStringLiteral("IE"), QRectF(x + 44, y + 7.2, 5, 3)).size(5);
    // The registration gets what is left of the row after the first 50 mm, so a block must be
    // wider than that. A half-page block on a printable width of 194 is 97 wide and leaves 47.
    banda.addField(papel + QStringLiteral("_IE"), QRectF(x + 49, y + 7.2, largura - 50, 3)).size(6);
    banda.addField(papel + QStringLiteral("_ENDERECO"), QRectF(x + 0.8, y + 10.5, largura - 10, 3)).size(6);
    banda.addLabel(QStringLiteral("UF"), QRectF(x + 0.8, y + 13.6, 5, 3)).size(5);
    banda.addField(papel + QStringLiteral("_UF"), QRectF(x + 6, y + 13.6, 10, 3)).size(6);
}

}  // namespace

// ---- Printing ----------------------------------------------------------------------------

// The CT-e branch of "Imprime": the printable CT-e go to the manager's default
// printer; an error reply ends the action (the error window shows it).
void TF_eDoc::imprimirCTe() {
    // The selection is a shared query held by reference, and the loop below moves its cursor.
    db::Query& selecao = selecionarCTe();
    if (selecao.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // The refused numbers and the flag together choose the closing message, so the loop shows no
    // message of its own.
    QStringList naoImpressos;
    bool impresso = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // A CT-e is refused when it is neither "A" nor "C" and its emission form is 1; with
        // another form it is sent whatever its status. previewCTe has its own test, which looks
        // for form 5, so a change to one does not reach the other.
        if (situacao != u"A" && situacao != u"C" && selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            naoImpressos << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
            continue;
        }
        // The printer parameter is left empty, which leaves the choice of printer to the manager,
        // and one copy is asked for. Here the manager does the printing; previewCTe calls the same
        // endpoint with url=1 to get the address of a PDF instead.
        const QString caminho = QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") +
                                edoc::endpoint::valor(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()) +
                                QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
        // Nothing here catches a failure, so it leaves the method at once: the CT-e sent before it
        // stay sent, the later ones are not tried and no closing message appears.
        edoc::validaException(IdHTTP1.Get(caminho), delimitador());
        impresso = true;
    }
    // The text is built even when no number was refused, but it is shown only in the two branches
    // that have refused numbers.
    const QString recusa = QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", ")) +
                           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    // The selection has rows at this point, so nothing printed means that all were refused. With
    // 101 refused and 102 and 103 sent, the second branch names 101 and adds that the others were
    // printed.
    if (!impresso)
        ui::MessageDlg(recusa, ui::MsgDlgType::Warning, ui::mbOK);
    else if (!naoImpressos.isEmpty())
        ui::MessageDlg(recusa + QStringLiteral("\r") + QStringLiteral("OS outros Documentos Selecionados foram impressos!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
    else
        ui::MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), ui::MsgDlgType::Information, ui::mbOK);
}

// Sorts the selection in two: printable CT-e are downloaded as PDFs, merged and opened, while the
// ID of each other one is stored in the IN-clause table under key 5 or 25. The conference query
// then reads those keys, once per report. The reports come after the try block, so a failed
// download or merge does not stop them from being shown.
void TF_eDoc::previewCTe() {
    // 1.
    LimpaClausulaIn(5);
    // Both keys are emptied before the loop fills them, because Q_DacteConferencia selects by key
    // alone and would also show the IDs left from an earlier run.
    LimpaClausulaIn(25);
    // The buttons stay off during the loop, which handles window events through ProcessMessages
    // and could otherwise let a second action start on the same selection.
    habilitaBotoes(false, false);
    contadorCabecalhoDacte = 0;
    try {
        // 2.
        db::Query& selecao = selecionarCTe();
        if (selecao.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
        } else {
            QStringList dactes;
            for (selecao.First(); !selecao.Eof(); selecao.Next()) {
                const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
                // The status decides first; a CT-e that is neither "A" nor "C" still counts as
                // printable when its emission form is 5.
                const bool imprimivel = situacao == u"A" || situacao == u"C" ||
                                        selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 5;
                if (!imprimivel) {
                    // The key separates the two reports: a manual CT-e goes to 25, which ppRCT
                    // shows, any other to 5, which DacteConferencia shows. The jump to the next
                    // row also skips the download below.
                    InsereClausulaIn(selecao.FieldByName(QStringLiteral("DOCUMENTO_MANUAL")).AsInteger() != 0 ? 25 : 5,
                                     selecao.FieldByName(QStringLiteral("ID_CTE")).Value());
                    continue;
                }
                // The inner try covers one document, so a failure costs that document alone and
                // the loop goes on with the next.
                try {
                    const QString chave = selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
                    const QString endereco = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") +
                                                         edoc::endpoint::valor(chave) + QStringLiteral("&url=1"));
                    // The reply is either an error or the address of the PDF, so it has to be
                    // checked before it is used for the download.
                    edoc::validaException(endereco, delimitador());
                    // The access key differs for each CT-e, so the names keep the downloaded files
                    // apart until they are merged.
                    dactes << edoc::BaixarArquivoManager(endereco, chave + QStringLiteral(".pdf"), IdHTTP1);
                } catch (const db::EAbort&) {
                    // An abort ends the whole loop: the outer handler takes it silently, the PDFs
                    // fetched so far are neither merged nor opened, and the method goes on to the
                    // conference reports.
                    throw;
                } catch (const std::exception& e) {
                    // A document the manager does not render is left out of the file.
                    exibirLog(QStringLiteral("CTe ") + selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                                  QStringLiteral(": ") + QString::fromUtf8(e.what()),
                              ui::clRed);
                }
                // Lets the window repaint and show the log between two downloads.
                ui::ProcessMessages();
            }
            // 3.
            if (!dactes.isEmpty()) {
                const QString arquivo = MesclaPDFs(
                    dactes, QStringLiteral("Dactes") + relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                                QStringLiteral(".pdf"));
                // A merged file that does not open is logged rather than thrown, so the conference
                // reports still follow.
                if (!AbreArquivo(arquivo)) exibirLog(QStringLiteral("Problemas ao abrir o arquivo ") + arquivo, ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    // 4.
    habilitaBotoes(true, false);
    contadorCabecalhoDacte = 0;
    // Runs one conference report. The parameter manual selects key 25 when it is 1 and key 5
    // otherwise, and an empty result shows no window. The last argument is the member function
    // that loads the logo of that report.
    const auto mostra = [this](int manual, report::ReportLayout& relatorio, void (TF_eDoc::*logo)()) {
        // Both reports share this query, so it is closed and opened again with the new parameter
        // for each of them. The first preview has to be over before the second call replaces its
        // rows.
        Q_DacteConferencia.Close();
        Q_DacteConferencia.ParamByName(QStringLiteral("manual")).SetAsInteger(manual);
        Q_DacteConferencia.Open();
        if (Q_DacteConferencia.IsEmpty()) return;
        (this->*logo)();
        exibirPreview(relatorio, true);
    };
    // The electronic CT-e come first and the manual ones second; each call is independent, so
    // either report can appear alone.
    mostra(0, DacteConferencia, &TF_eDoc::DacteConferenciaBeforePrint);
    mostra(1, ppRCT, &TF_eDoc::ppRCTBeforePrint);
}

// ---- The conference reports -----------------------------------------------------------------

namespace {

// One conference report over the console's datasets: a page per CT-e. The header's
// band and the documents' band take the names the report gives them.
struct NomesDacte {
    // The values are given by position in the two calls of monta, so the order of these members
    // matters.
    QString relatorio, titulo, cabecalho, documentos;
};

}  // namespace

// Sets up the queries first and then builds the same layout twice, over the same datasets, for
// DacteConferencia and ppRCT. No query is opened here: previewCTe opens the main one and
// ppDetailBand4BeforePrint the three detail ones. The functions that load the logo need the
// sections created here, so this has to run before a preview.
void TF_eDoc::criaDacteConferencia() {
    Q_DacteConferencia.Name = QStringLiteral("Q_DacteConferencia");
    // The parties are LEFT JOINs, so a CT-e without an EXPEDIDOR still gets its page, with that
    // block empty. TOMADOR_PAPEL decides whose data fill the TOMADOR block: 2 repeats the
    // RECEBEDOR, and a value outside 0 to 3 takes the CT-e's own ID_ENTIDADE_TOMADOR. An empty
    // amount to receive falls back to the service total, so a blank text with a total of 350
    // prints 350,00 or 350.00 by locale, and with no total it gives 0.
    Q_DacteConferencia.SQL = {
        QStringLiteral("SELECT C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.MODELO_DOCUMENTO_FISCAL, C.CHAVE_ACESSO,"),
        QStringLiteral("       C.DATA_EMISSAO, C.NUMERO_PROTOCOLO || ' ' || TO_CHAR(C.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIS.PKG_CTE__DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       CASE C.TIPO_CTE WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores'"),
        QStringLiteral("                       WHEN 2 THEN 'Anulação de Valores' WHEN 3 THEN 'Substitutivo' END TIPO_CTE,"),
        QStringLiteral("       CASE C.TIPO_SERVICO WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'"),
        QStringLiteral("                           ELSE 'Redespacho Intermediário' END TIPO_SERVICO,"),
        QStringLiteral("       V.CFOP || ' - ' || V.CFOP_DESCRICAO NATUREZA_OPERACAO,"),
        QStringLiteral("       V.CIDADE_INI_XMUN || ' - ' || V.CIDADE_INI_UF INICIO_PRESTACAO,"),
        QStringLiteral("       V.CIDADE_FIM_XMUN || ' - ' || V.CIDADE_FIM_UF TERMINO_PRESTACAO,"),
        parteDacte(QStringLiteral("EMI"), QStringLiteral("EMITENTE")),
        QStringLiteral("       EMI.FONE EMITENTE_FONE,"),
        parteDacte(QStringLiteral("REM"), QStringLiteral("REMETENTE")),
        parteDacte(QStringLiteral("DST"), QStringLiteral("DESTINATARIO")),
        parteDacte(QStringLiteral("EXPD"), QStringLiteral("EXPEDIDOR")),
        parteDacte(QStringLiteral("RCB"), QStringLiteral("RECEBEDOR")),
        parteDacte(QStringLiteral("TOM"), QStringLiteral("TOMADOR")),
        QStringLiteral("       V.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,"),
        QStringLiteral("       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PREST_SERVICO_TOTAL,"),
        QStringLiteral("       NVL(") + numeroTextoDacte(QStringLiteral("V.VALOR_PRESTACAO_SERV_RECEBER")) +
            QStringLiteral(", NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0)) VALOR_PRESTACAO_SERV_RECEBER,"),
        QStringLiteral("       V.ICMS_CST, ") + numeroTextoDacte(QStringLiteral("V.ICMS_BASE_CALCULO")) +
            QStringLiteral(" ICMS_BASE_CALCULO,"),
        QStringLiteral("       ") + numeroTextoDacte(QStringLiteral("V.ICMS_ALIQUOTA")) + QStringLiteral(" ICMS_ALIQUOTA,"),
        QStringLiteral("       ") + numeroTextoDacte(QStringLiteral("V.ICMS_ALIQUOTA_REDUCAO")) +
            QStringLiteral(" ICMS_ALIQUOTA_REDUCAO,"),
        QStringLiteral("       ") + numeroTextoDacte(QStringLiteral("V.ICMS_VALOR")) + QStringLiteral(" ICMS_VALOR,"),
        QStringLiteral("       ") + numeroTextoDacte(QStringLiteral("V.CTESUB_VALOR_DOCUMENTO")) +
            QStringLiteral(" CTESUB_VALOR_DOCUMENTO,"),
        QStringLiteral("       V.MRODO_RNTRC, V.REGISTRO_CIOT, C.OBSERVACOES_GERAIS"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.V_CTE V ON V.ID_CTE = C.ID_CTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EMI ON EMI.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = C.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE DST ON DST.ID_ENTIDADE = C.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EXPD ON EXPD.ID_ENTIDADE = C.ID_ENTIDADE_EXPEDIDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE RCB ON RCB.ID_ENTIDADE = C.ID_ENTIDADE_RECEBEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE ="),
        QStringLiteral("       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE WHEN 1 THEN C.ID_ENTIDADE_EXPEDIDOR"),
        QStringLiteral("            WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("            ELSE C.ID_ENTIDADE_TOMADOR END"),
        QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN"),
        QStringLiteral("                     WHERE CHAVE = CASE WHEN :manual = 1 THEN 25 ELSE 5 END)"),
        QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE"),
    };
    // Hooked to the query, so the number formats are applied again at each of the openings made by
    // previewCTe.
    Q_DacteConferencia.AfterOpen = [this](db::DataSet& d) { Q_DacteConferenciaAfterOpen(d); };

    Q_DocDacte.Name = QStringLiteral("Q_DocDacte");
    // An NF-e key has 44 digits, and 26 to 34 hold the document number, which is printed after the
    // key. Without a key DESC_DOC_NFE is NULL. NFE_CHAVE_ACESSO is selected on its own as well,
    // because ppDetailBand6BeforePrint tests it to choose the fields to show.
    Q_DocDacte.SQL = {
        QStringLiteral("SELECT CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL"),
        QStringLiteral("            THEN 'CHAVE: ' || D.NFE_CHAVE_ACESSO || ' NF ' || SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9) END DESC_DOC_NFE,"),
        QStringLiteral("       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC,"),
        QStringLiteral("       D.RETIRADA_CNPJ, D.SERIE || '/' || D.NUMERO_DOCUMENTO DESC_NF, D.NFE_CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_DOCUMENTO D"),
        QStringLiteral(" WHERE D.ID_CTE = :ID_CTE"),
        QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO"),
    };
    // The components, then the tariff: the components' total over each cargo unit's
    // quantity (thousands of kilograms for unit "01"); a unit without quantity adds 0.
    Q_ServicoDacte.Name = QStringLiteral("Q_ServicoDacte");
    // Components of 300 and 200 total 500; a cargo row of 2500 in unit '01' adds 500 / 2.5 = 200
    // and one of 10 in unit '02' adds 50, so TARIFA shows 250. That row comes from DUAL, so it
    // exists even for a CT-e without components, and ORDEM keeps it last. Zero quantities are
    // caught before the division.
    Q_ServicoDacte.SQL = {
        QStringLiteral("SELECT NOME, VALOR, ID_COMPONENTE, UNIDADE, TARIFA FROM ("),
        QStringLiteral("SELECT M.DESCRICAO NOME, SC.VALOR, SC.ID_CTE_SERVICO_COMPONENTE ID_COMPONENTE, '01' UNIDADE, 0 TARIFA,"),
        QStringLiteral("       1 ORDEM"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_SERVICO_COMPONENTE SC"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = SC.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE SC.ID_CTE = :ID_CTE"),
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT 'TARIFA', NVL((SELECT SUM(CASE WHEN NVL(CG.QUANTIDADE, 0) = 0 THEN 0"),
        QStringLiteral("                                      WHEN CG.CODIGO_UNIDADE = '01' THEN T.TOTAL / (CG.QUANTIDADE / 1000)"),
        QStringLiteral("                                      ELSE T.TOTAL / CG.QUANTIDADE END)"),
        QStringLiteral("                   FROM ORBEX_FIS.CTE_CARGA CG,"),
        QStringLiteral("                        (SELECT NVL(SUM(VALOR), 0) TOTAL FROM ORBEX_FIS.CTE_SERVICO_COMPONENTE"),
        QStringLiteral("                          WHERE ID_CTE = :ID_CTE) T"),
        QStringLiteral("                  WHERE CG.ID_CTE = :ID_CTE AND CG.CODIGO_UNIDADE IN ('01', '02')), 0),"),
        QStringLiteral("       NULL, NULL, NULL, 2"),
        QStringLiteral("  FROM DUAL) S"),
        QStringLiteral(" ORDER BY ORDEM, ID_COMPONENTE"),
    };
    Q_DacteTransportador.Name = QStringLiteral("Q_DacteTransportador");
    // Each vehicle is joined to just one driver, the one with the lowest ID, so the rows do not
    // multiply: two vehicles and three drivers give two rows, both with the same driver.
    Q_DacteTransportador.SQL = {
        QStringLiteral("SELECT V.PLACA, V.UF, V.RENAVAM, V.PROPRIETARIO_NOME, V.PROPRIETARIO_RNTRC, M.NOME MOTORISTA,"),
        QStringLiteral("       M.CPF CPF_MOTORISTA"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_VEICULO V"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CTE_MOTORISTA M ON M.ID_CTE_MOTORISTA ="),
        QStringLiteral("       (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM ORBEX_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = V.ID_CTE)"),
        QStringLiteral(" WHERE V.ID_CTE = :ID_CTE"),
        QStringLiteral(" ORDER BY V.ID_CTE_VEICULO"),
    };

    // Fills one layout. Both layouts get the same items and handlers and differ only in the names
    // passed in; what the manual report changes is done after the two calls.
    const auto monta = [this](report::ReportLayout& r, const NomesDacte& nomes) {
        r.name = nomes.relatorio;
        r.title = nomes.titulo;
        r.unit = report::Unit::Millimetre;
        r.page.size = QPageSize::A4;
        r.page.margins = QMarginsF(8, 8, 8, 8);
        // Read after the page size and the margins, on which it depends: A4 upright with 8 mm on
        // each side leaves 210 - 16 = 194. The last cell of a row takes the remaining width, so
        // the rows end together at the right edge.
        const double largura = r.printableWidth();
        report::Section& ctes = r.addSection(&Q_DacteConferencia, QStringLiteral("Q_DacteConferencia"));
        // Without CT-e rows the section prints nothing, not even an empty form.
        ctes.printWhenEmpty = false;
        report::Band& cab = ctes.detail;
        cab.name = nomes.cabecalho;
        cab.newPageBefore = true;
        // The lowest block, TOMADOR, starts at 85 and is 17 high, so it ends at 102. A row added
        // to the header has to raise this height too.
        cab.height = 104;
        // The handler finds the page label by its name, which is the same in both layouts, so one
        // function serves both.
        cab.beforePrint = [this](report::Band::Event& e) { ppHeaderBand1BeforePrint(e); };
        // The emitter, the DACTE box, the page label.
        cab.addBox(QRectF(0, 0, 92, 26), 0.4);
        // Only a named place for the logo: carregarLogoRelatorio puts the image in before a
        // preview, and if it cannot be loaded the place stays empty.
        cab.addImage(QImage(), QRectF(2, 2, 20, 20)).named(QStringLiteral("ppImageDacte"));
        cab.addField(QStringLiteral("EMITENTE_NOME"), QRectF(24, 2, 66, 5)).bold().size(8);
        cab.addField(QStringLiteral("EMITENTE_ENDERECO"), QRectF(24, 8, 66, 4)).size(6);
        cab.addLabel(QStringLiteral("CNPJ"), QRectF(24, 12.5, 8, 4)).size(6);
        cab.addField(QStringLiteral("EMITENTE_CNPJ"), QRectF(32, 12.5, 30, 4)).size(6);
        cab.addLabel(QStringLiteral("IE"), QRectF(62, 12.5, 5, 4)).size(6);
        cab.addField(QStringLiteral("EMITENTE_IE"), QRectF(67, 12.5, 23, 4)).size(6);
        cab.addField(QStringLiteral("EMITENTE_FONE"), QRectF(24, 17, 66, 4)).size(6);
        cab.addBox(QRectF(93, 0, largura - 93, 26), 0.4);
        cab.addLabel(QStringLiteral("DACTE"), QRectF(93, 1, 40, 6)).bold().size(12).alignCenter();
        cab.addLabel(QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico"), QRectF(93, 7, 40, 7))
            .size(5)
            .wrap(false)
            .alignCenter();
        cab.addLabel(QStringLiteral("Documento para Conferência"), QRectF(135, 2, largura - 136, 6)).bold().size(9);
        cab.addLabel(QStringLiteral("MODELO"), QRectF(95, 15, 12, 3)).size(5);
        cab.addField(QStringLiteral("MODELO_DOCUMENTO_FISCAL"), QRectF(95, 18, 12, 4)).size(7);
        cab.addLabel(QStringLiteral("SÉRIE"), QRectF(108, 15, 10, 3)).size(5);
        cab.addField(QStringLiteral("SERIE"), QRectF(108, 18, 10, 4)).size(7);
        cab.addLabel(QStringLiteral("NÚMERO"), QRectF(119, 15, 18, 3)).size(5);
        cab.addField(QStringLiteral("NUMERO_DOCUMENTO"), QRectF(119, 18, 18, 4), QStringLiteral("0")).bold().size(7);
        cab.addLabel(QStringLiteral("FL"), QRectF(138, 15, 10, 3)).size(5);
        // The text is a placeholder that ppHeaderBand1BeforePrint replaces for each CT-e, finding
        // the item by this name.
        cab.addLabel(QStringLiteral("1/"), QRectF(138, 18, 12, 4)).named(QStringLiteral("ppLabelPagina")).size(7);
        cab.addLabel(QStringLiteral("DATA E HORA DE EMISSÃO"), QRectF(151, 15, largura - 152, 3)).size(5);
        cab.addField(QStringLiteral("DATA_EMISSAO"), QRectF(151, 18, largura - 152, 4), QStringLiteral("dd/mm/yyyy hh:nn"))
            .size(7);
        celulaDacte(cab, QStringLiteral("CHAVE DE ACESSO"), QStringLiteral("CHAVE_ACESSO"), 0, 27, 110);
        celulaDacte(cab, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO"), QStringLiteral("PROTOCOLO"), 110, 27, 50);
        celulaDacte(cab, QStringLiteral("FORMA DE EMISSÃO"), QStringLiteral("MODO"), 160, 27, largura - 160);
        celulaDacte(cab, QStringLiteral("TIPO DO CT-E"), QStringLiteral("TIPO_CTE"), 0, 35, 40);
        celulaDacte(cab, QStringLiteral("TIPO DO SERVIÇO"), QStringLiteral("TIPO_SERVICO"), 40, 35, 40);
        celulaDacte(cab, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"), QStringLiteral("NATUREZA_OPERACAO"), 80, 35,
                    largura - 80);
        celulaDacte(cab, QStringLiteral("INÍCIO DA PRESTAÇÃO"), QStringLiteral("INICIO_PRESTACAO"), 0, 43, largura / 2);
        celulaDacte(cab, QStringLiteral("TÉRMINO DA PRESTAÇÃO"), QStringLiteral("TERMINO_PRESTACAO"), largura / 2, 43,
                    largura / 2);
        const double meia = largura / 2;
        // The second text is the column prefix and must match the one given to parteDacte in the
        // query; the first is just the caption, which may carry accents.
        parteBloco(cab, QStringLiteral("REMETENTE"), QStringLiteral("REMETENTE"), 0, 51, meia);
        parteBloco(cab, QStringLiteral("DESTINATÁRIO"), QStringLiteral("DESTINATARIO"), meia, 51, meia);
        parteBloco(cab, QStringLiteral("EXPEDIDOR"), QStringLiteral("EXPEDIDOR"), 0, 68, meia);
        parteBloco(cab, QStringLiteral("RECEBEDOR"), QStringLiteral("RECEBEDOR"), meia, 68, meia);
        parteBloco(cab, QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("TOMADOR"), 0, 85, largura);

        // The cargo, the service's components and values, the ICMS.
        report::Section& servicos = ctes.addSubReport(&Q_ServicoDacte, QStringLiteral("Q_ServicoDacte"));
        // This one handler opens the queries of all three subreports. The documents and the
        // transporter have no prepare of their own, so this subreport has to stay ahead of them,
        // or they would print the rows of the previous CT-e.
        servicos.prepare = [this](const report::PrintContext& c) { ppDetailBand4BeforePrint(c); };
        servicos.header.height = 18;
        celulaDacte(servicos.header, QStringLiteral("PRODUTO PREDOMINANTE"), QStringLiteral("PRODUTO_PREDOMINANTE"), 0, 1,
                    110)
            .from(&Q_DacteConferencia);
        celulaDacte(servicos.header, QStringLiteral("VALOR TOTAL DA CARGA"), QStringLiteral("VALOR_TOTAL_CARGA"), 110, 1,
                    largura - 110, kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        servicos.header.addLabel(QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"), QRectF(0, 10, 120, 3.5))
            .size(6)
            .bold();
        servicos.header.addLabel(QStringLiteral("NOME"), QRectF(0, 14, 60, 3.5)).size(5.5).bold();
        servicos.header.addLabel(QStringLiteral("VALOR"), QRectF(60, 14, 30, 3.5)).size(5.5).bold().alignRight();
        servicos.detail.height = 4;
        servicos.detail.addField(QStringLiteral("NOME"), QRectF(0, 0, 60, 4)).size(6.5);
        servicos.detail.addField(QStringLiteral("VALOR"), QRectF(60, 0, 30, 4), kMoedaDacte).size(6.5).alignRight();
        servicos.footer.height = 18;
        celulaDacte(servicos.footer, QStringLiteral("VALOR TOTAL DO SERVIÇO"), QStringLiteral("VALOR_PREST_SERVICO_TOTAL"),
                    0, 1, 60, kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        celulaDacte(servicos.footer, QStringLiteral("VALOR A RECEBER"), QStringLiteral("VALOR_PRESTACAO_SERV_RECEBER"), 60,
                    1, 60, kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        celulaDacte(servicos.footer, QStringLiteral("VALOR DO DOCUMENTO SUBSTITUÍDO"), QStringLiteral("CTESUB_VALOR_DOCUMENTO"),
                    120, 1, largura - 120, kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        // Five equal cells for the ICMS row: a width of 194 gives 38.8 each, starting at 0, 38.8,
        // 77.6, 116.4 and 155.2.
        const double q = largura / 5;
        celulaDacte(servicos.footer, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), QStringLiteral("ICMS_CST"), 0, 9.5, q)
            .from(&Q_DacteConferencia);
        celulaDacte(servicos.footer, QStringLiteral("BASE DE CÁLCULO"), QStringLiteral("ICMS_BASE_CALCULO"), q, 9.5, q,
                    kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        celulaDacte(servicos.footer, QStringLiteral("ALÍQ. ICMS"), QStringLiteral("ICMS_ALIQUOTA"), 2 * q, 9.5, q,
                    kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        celulaDacte(servicos.footer, QStringLiteral("VALOR ICMS"), QStringLiteral("ICMS_VALOR"), 3 * q, 9.5, q, kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();
        celulaDacte(servicos.footer, QStringLiteral("% RED. BC ICMS"), QStringLiteral("ICMS_ALIQUOTA_REDUCAO"), 4 * q, 9.5, q,
                    kMoedaDacte)
            .from(&Q_DacteConferencia)
            .alignRight();

        // The documents the CT-e hauls: an NF-e by its key, another by series and number.
        report::Section& documentos = ctes.addSubReport(&Q_DocDacte, QStringLiteral("Q_DocDacte"));
        documentos.header.height = 8;
        documentos.header.addLabel(QStringLiteral("DOCUMENTOS ORIGINÁRIOS"), QRectF(0, 1, 100, 3.5)).size(6).bold();
        documentos.header.addLabel(QStringLiteral("TIPO DOC"), QRectF(0, 4.5, 15, 3.5)).size(5.5).bold();
        documentos.header.addLabel(QStringLiteral("CNPJ/CHAVE"), QRectF(15, 4.5, 80, 3.5)).size(5.5).bold();
        documentos.header.addLabel(QStringLiteral("SÉRIE/NRO. DOCUMENTO"), QRectF(135, 4.5, 45, 3.5)).size(5.5).bold();
        report::Band& documento = documentos.detail;
        documento.name = nomes.documentos;
        documento.height = 4;
        // Chooses for each document which of the fields below are visible.
        documento.beforePrint = [this](report::Band::Event& e) { ppDetailBand6BeforePrint(e); };
        documento.addField(QStringLiteral("TP_DOC"), QRectF(0, 0, 15, 4)).size(6.5);
        // This field and RETIRADA_CNPJ both start at 15 and overlap, so only one of them may be
        // visible on a row. They are named so that the handler can find them.
        documento.addField(QStringLiteral("DESC_DOC_NFE"), QRectF(15, 0, 120, 4)).named(QStringLiteral("DESC_DOC_NFE"))
            .size(6.5);
        documento.addField(QStringLiteral("RETIRADA_CNPJ"), QRectF(15, 0, 60, 4)).named(QStringLiteral("RETIRADA_CNPJ"))
            .size(6.5);
        documento.addField(QStringLiteral("DESC_NF"), QRectF(135, 0, 45, 4)).named(QStringLiteral("DESC_NF")).size(6.5);

        // The transporter: vehicles and driver, and the observations.
        report::Section& transportador = ctes.addSubReport(&Q_DacteTransportador, QStringLiteral("Q_DacteTransportador"));
        transportador.header.height = 8;
        transportador.header.addLabel(QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO"), QRectF(0, 1, 100, 3.5))
            .size(6)
            .bold();
        transportador.header.addLabel(QStringLiteral("RNTRC"), QRectF(110, 1, 12, 3.5)).size(5.5).bold();
        // The RNTRC printed here is that of the CT-e, taken from the main query; the detail rows
        // hold the vehicles.
        transportador.header.addField(QStringLiteral("MRODO_RNTRC"), QRectF(122, 1, 30, 3.5)).from(&Q_DacteConferencia)
            .size(6);
        transportador.header.addLabel(QStringLiteral("PLACA"), QRectF(0, 4.5, 20, 3.5)).size(5.5).bold();
        transportador.header.addLabel(QStringLiteral("UF"), QRectF(20, 4.5, 8, 3.5)).size(5.5).bold();
        transportador.header.addLabel(QStringLiteral("PROPRIETÁRIO"), QRectF(28, 4.5, 60, 3.5)).size(5.5).bold();
        transportador.header.addLabel(QStringLiteral("MOTORISTA"), QRectF(90, 4.5, 60, 3.5)).size(5.5).bold();
        transportador.header.addLabel(QStringLiteral("CPF"), QRectF(152, 4.5, 30, 3.5)).size(5.5).bold();
        transportador.detail.height = 4;
        transportador.detail.addField(QStringLiteral("PLACA"), QRectF(0, 0, 20, 4)).size(6.5);
        transportador.detail.addField(QStringLiteral("UF"), QRectF(20, 0, 8, 4)).size(6.5);
        transportador.detail.addField(QStringLiteral("PROPRIETARIO_NOME"), QRectF(28, 0, 60, 4)).size(6.5);
        transportador.detail.addField(QStringLiteral("MOTORISTA"), QRectF(90, 0, 60, 4)).size(6.5);
        transportador.detail.addField(QStringLiteral("CPF_MOTORISTA"), QRectF(152, 0, 30, 4)).size(6.5);
        transportador.footer.height = 14;
        transportador.footer.addLabel(QStringLiteral("OBSERVAÇÕES"), QRectF(0, 1, 60, 3.5)).size(6).bold();
        transportador.footer.addField(QStringLiteral("OBSERVACOES_GERAIS"), QRectF(0, 5, largura, 8))
            .from(&Q_DacteConferencia)
            .size(6.5)
            .wrap();

        r.pageFooter.height = 5;
        r.pageFooter.addSystem(QStringLiteral("Impresso em {DATETIME}"), QRectF(0, 1, 80, 4)).size(6);
    };
    monta(DacteConferencia, {QStringLiteral("DacteConferencia"), QStringLiteral("DACTE - Documento para Conferência"),
                             QStringLiteral("ppHeaderBand1"), QStringLiteral("ppDetailBand6")});
    monta(ppRCT, {QStringLiteral("ppRCT"), QStringLiteral("CT - Documento para Conferência"), QStringLiteral("ppHeaderBand7"),
                  QStringLiteral("ppDetailBand16")});
    // The manual CT is a paper bill: no electronic key, protocol or form.
    report::Band& manual = ppRCT.sections.front().detail;
    // ppRCTBeforePrint looks for the logo by this new name, so the two have to change together.
    manual.findItem(QStringLiteral("ppImageDacte"))->name = QStringLiteral("ppImageRCT");
    // The items are recognised by their text: exactly "DACTE", or a start of "Documento Auxiliar".
    // If those captions change in monta, this has to follow. "Documento para Conferência" fits
    // neither test and stays in both reports.
    for (report::Item& item : manual.items)
        if (item.kind == report::ItemKind::Text && item.text == u"DACTE")
            item.text = QStringLiteral("CT");
        else if (item.kind == report::ItemKind::Text && item.text.startsWith(QStringLiteral("Documento Auxiliar")))
            item.text = QStringLiteral("Conhecimento de Transporte Rodoviário de Cargas");
}

void TF_eDoc::Q_DacteConferenciaAfterOpen(db::DataSet& DataSet) {
    // These are column names of the main SELECT, so a column renamed there has to be renamed here
    // as well.
    for (const char* campo : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
                              "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("#,0.00");
}

void TF_eDoc::carregarLogoRelatorio(const std::vector<report::Item*>& imagens, bool& carregado) {
    // A first image that is missing or hidden returns without raising the flag, so the logo is
    // tried again at the next preview, when the image may have become visible.
    if (carregado || imagens.empty() || imagens.front() == nullptr || !imagens.front()->visible) return;
    // Raised before the load, so a load that fails is not repeated at each preview. Each report
    // has its own flag, because each has its own image item.
    carregado = true;
    try {
        const QImage logo = LogotipoEmpresa();
        // One loaded image serves all the items of the list, and null entries are skipped.
        for (report::Item* imagem : imagens)
            if (imagem != nullptr) imagem->image = logo;
    } catch (const db::EConnectionLost&) {
        // A lost connection is passed on to the caller, while other failures cost only the logo.
        throw;
    } catch (const std::exception&) {
        // The report prints without the logo.
    }
}

void TF_eDoc::DacteConferenciaBeforePrint() {
    // The lookup uses the first section of the layout, so criaDacteConferencia must have run
    // before. An item that is not found comes as null, which the loader accepts.
    carregarLogoRelatorio({DacteConferencia.sections.front().detail.findItem(QStringLiteral("ppImageDacte"))},
                          logoDacteCarregado_);
}

void TF_eDoc::ppRCTBeforePrint() {
    carregarLogoRelatorio({ppRCT.sections.front().detail.findItem(QStringLiteral("ppImageRCT"))}, logoRCTCarregado_);
}

// The page label counts the CT-e of the run: the header of the n-th CT-e reads "1/n".
// It is the row's place in the run, so a header laid out twice (a page that overflows,
// a print from the preview window) still reads the same.
void TF_eDoc::ppHeaderBand1BeforePrint(report::Band::Event& e) {
    // Assigned from the row rather than incremented, which is what keeps the label the same when a
    // band is laid out again: the third CT-e reads "1/3" each time.
    contadorCabecalhoDacte = e.context.recordNumber;
    e.item(QStringLiteral("ppLabelPagina")).text = QStringLiteral("1/") + QString::number(contadorCabecalhoDacte);
}

// Loads the details of one CT-e before its first subreport prints.
void TF_eDoc::ppDetailBand4BeforePrint(const report::PrintContext& contexto) {
    // The context has to stand on the row of the CT-e: of the report's queries only
    // Q_DacteConferencia selects ID_CTE.
    const QVariant id = contexto.dataSet->FieldByName(QStringLiteral("ID_CTE")).Value();
    for (db::Query* q : {&Q_DocDacte, &Q_ServicoDacte, &Q_DacteTransportador}) {
        // Each query is closed before its parameter changes and then opened again, so its rows
        // belong to the current CT-e. The ID is set once per query, although the services' SQL
        // uses it three times.
        q->Close();
        q->ParamByName(QStringLiteral("ID_CTE")).SetValue(id);
        q->Open();
    }
    // Set after the opening, when the query has its fields, and repeated for each CT-e because the
    // query is opened anew for each.
    Q_ServicoDacte.FieldByName(QStringLiteral("VALOR")).DisplayFormat = kMoedaDacte;
}

void TF_eDoc::ppDetailBand6BeforePrint(report::Band::Event& e) {
    // The same null test as in the SQL, so the fields shown agree with TP_DOC: a row marked NFe
    // shows the key line, a row marked NF shows the CNPJ and the series with the number.
    const bool semChave = e.context.dataSet->FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).IsNull();
    e.item(QStringLiteral("DESC_NF")).visible = semChave;
    e.item(QStringLiteral("RETIRADA_CNPJ")).visible = semChave;
    e.item(QStringLiteral("DESC_DOC_NFE")).visible = !semChave;
}

// ---- The transport documents' set-up -------------------------------------------------------

void TF_eDoc::criaDocumentosTransporte() {
    criaDacteConferencia();
    criaCartaFrete();
    criaAbastecimentoViagem();
}

// Shows a report in a preview window and releases the window on both ways out. With bloqueiaBotoes
// the buttons are off meanwhile and are switched on at the end whatever their state was before, so
// a caller that needs them off afterwards has to switch them off again.
void TF_eDoc::exibirPreview(report::ReportLayout& relatorio, bool bloqueiaBotoes) {
    if (bloqueiaBotoes) habilitaBotoes(false, false);
    TF_Preview* preview = ui::Create<TF_Preview>(this);
    try {
        preview->Execute(relatorio);
    } catch (...) {
        // The window is freed and the buttons restored before the exception goes on, because the
        // lines after the try block are not reached then.
        preview->Free();
        if (bloqueiaBotoes) habilitaBotoes(true, false);
        throw;
    }
    preview->Free();
    if (bloqueiaBotoes) habilitaBotoes(true, false);
}

// Prints a report by way of a PDF: the layout is prepared, written to the private folder and
// handed to ImprimeArquivo. A failure to print is logged, while an exception during the export
// goes to the caller.
void TF_eDoc::imprimirRelatorioPadrao(report::ReportLayout& relatorio, const QString& nome) {
    // Two reports of one run (the new letters, then the reprinted ones) never share a file.
    const QString base = QDir(PastaArquivosPrivados()).filePath(nome + relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")));
    QString arquivo = base + QStringLiteral(".pdf");
    // The time in the name counts whole seconds, so a second report within the same second finds
    // the name taken and gets "-2", the next "-3". The number is put into the suffix alone, so a
    // "%1" in the folder's path would stay untouched.
    for (int n = 2; QFile::exists(arquivo); ++n) arquivo = base + QStringLiteral("-%1.pdf").arg(n);
    report::exportPdf(report::prepareReport(relatorio), arquivo);
    if (!ImprimeArquivo(arquivo)) exibirLog(QStringLiteral("Problemas ao imprimir o arquivo ") + arquivo, ui::clRed);
}
