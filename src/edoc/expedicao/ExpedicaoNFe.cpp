// The shipping data file of each sent or mailed invoice: the client's layout checked,
// the file built from the boxes read at the shipping in the client's layout, queued
// by e-mail to each of the client's invoicing addresses in the notification outbox,
// and deleted. The file is written in the session's private folder.

#include "src/edoc/U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>
#include <memory>

#include "platform/data/Errors.h"
#include "src/edoc/expedicao/ArquivoExpedicao.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/integration/U_Notify.h"

namespace {

// Formats an id held as a double without decimals or exponent: 1234567 gives "1234567", where the
// default number format with its six significant digits would give "1.23457e+06".
QString inteiroExpedicao(double valor) { return QString::number(valor, 'f', 0); }

// Replaces whatever the file held. A failed open and a short write both throw, and write returning
// -1 also differs from the size, so a partial file is never taken for a finished one. The QFile
// closes on leaving the function, before the caller attaches the file to a notice.
void gravaArquivoExpedicao(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw expedicao::ErroFormatoLayout(
            (QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(".")).toStdString());
}

}  // namespace

// Names the queries and sets their SQL without opening any. It has to run before
// enviarArquivoExpedicao, because the methods below only close these queries, set their parameters
// and open them again.
void TF_eDoc::criaExpedicao() {
    criaComprovantes();
    Q_ClienteExpedicao.Name = QStringLiteral("Q_ClienteExpedicao");
    // An entity may have several client rows, and the caller reads only the first. The descending
    // sort puts a row with the sending flag at 1 ahead of one with 0 or null, and CODIGO_CLIENTE
    // settles ties so that the choice does not vary between runs.
    Q_ClienteExpedicao.SQL = {
        QStringLiteral("SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE"),
        QStringLiteral(" ORDER BY NVL(C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, 0) DESC, C.CODIGO_CLIENTE"),
    };
    Q_LayoutExpedicao.Name = QStringLiteral("Q_LayoutExpedicao");
    // NVL turns a null flag into 0, so a layout with ATIVO or EXPEDICAO left unset is refused just
    // like one switched off.
    Q_LayoutExpedicao.SQL = {
        QStringLiteral("SELECT ID_LAYOUT_ARQUIVO_EXP_REC, FORMATO, NVL(ATIVO, 0) ATIVO, NVL(EXPEDICAO, 0) EXPEDICAO"),
        QStringLiteral("  FROM ORBEX_VEN.LAYOUT_ARQUIVO_EXP_REC"),
        QStringLiteral(" WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
    };
    Q_LayoutArquivoCampos.Name = QStringLiteral("Q_LayoutArquivoCampos");
    // ORDEM decides the order of the columns in the generated SELECT, and so the position of each
    // field in the data handed to the file writers.
    Q_LayoutArquivoCampos.SQL = {
        QStringLiteral("SELECT A.CAMPO, D.DESCRICAO, A.FORMATO"),
        QStringLiteral("  FROM ORBEX_VEN.V_ARQUIVO_EXPEDICAO A"),
        QStringLiteral("  JOIN ORBEX_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = A.CAMPO"),
        QStringLiteral(" WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
        QStringLiteral(" ORDER BY A.ORDEM"),
    };
    // The masks of every field of a layout by position, read once per file.
    Q_LocalizaFormatoCampo.Name = QStringLiteral("Q_LocalizaFormatoCampo");
    // The rows carry no field name, so the third mask belongs to the third column. The join and
    // the sort by ORDEM therefore have to stay in step with Q_LayoutArquivoCampos; a change to one
    // of them alone would shift masks onto other fields.
    Q_LocalizaFormatoCampo.SQL = {
        QStringLiteral("SELECT C.FORMATO"),
        QStringLiteral("  FROM ORBEX_VEN.LAYOUT_EXP_REC_CAMPOS C"),
        QStringLiteral("  JOIN ORBEX_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = C.CAMPO"),
        QStringLiteral(" WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
        QStringLiteral(" ORDER BY C.ORDEM"),
    };
    // The template of the e-mail, its process's sender and the order of the note the
    // file belongs to.
    Q_ParametrosExpedicao.Name = QStringLiteral("Q_ParametrosExpedicao");
    // The order number comes from a scalar subquery with MAX, so a note without an order still
    // yields the row, with a null number. The outer joins are inner ones: when the parameter, the
    // template or process 7 is absent the result is empty, which notificarArquivoExpedicao takes
    // as a template not configured.
    Q_ParametrosExpedicao.SQL = {
        QStringLiteral("SELECT T.MENSAGEM, T.ASSUNTO, PN.REMETENTE_DEFAULT,"),
        QStringLiteral("       (SELECT MAX(PE.NUMERO_PEDIDO) FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("          JOIN ORBEX_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("         WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) NUMERO_PEDIDO"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS P"),
        QStringLiteral("  JOIN ORBEX.AUTO_TEXTO T ON T.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"),
        QStringLiteral("  JOIN ORBEX.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = T.ID_PROCESSO_NOTIFICACAO"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PN.ID_PROCESSO_NOTIFICACAO = 7"),
    };
}

// Walks Q_Notas from its first row and handles each note by itself: a refused note is logged or
// passed over and the loop goes on. The cursor is left at the end. FcontrolaExibicaoMSGExpedicao
// goes back to 0 for each note, and gerarArquivoExpedicaoNota raises it to 1 once the note has
// data to write.
void TF_eDoc::enviarArquivoExpedicao(db::Query& Q_Notas) {
    bool primeiro = true;
    for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
        // 1.
        FcontrolaExibicaoMSGExpedicao = 0;
        const double entidade = Q_Notas.FieldByName(QStringLiteral("id_entidade_Dest")).AsFloat();
        // 2.
        Q_ClienteExpedicao.Close();
        Q_ClienteExpedicao.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(entidade);
        Q_ClienteExpedicao.Open();
        const bool envia = !Q_ClienteExpedicao.IsEmpty() &&
                           Q_ClienteExpedicao.FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() == 1;
        // This is a reference into Q_ClienteExpedicao and is read until the end of the iteration,
        // so that query must not be closed or reopened before the call that generates the file.
        const db::Field& idLayout = Q_ClienteExpedicao.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
        const QString layout = inteiroExpedicao(idLayout.AsFloat());
        const QString cliente = inteiroExpedicao(entidade);
        // 3.
        Q_LayoutExpedicao.Close();
        Q_LayoutExpedicao.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(idLayout.AsFloat());
        Q_LayoutExpedicao.Open();
        // Both layout checks come before the sending flag is tested, so their messages also appear
        // for clients whose flag is off. A layout that was not found passes both and is dealt with
        // further down.
        if (!Q_LayoutExpedicao.IsEmpty() && Q_LayoutExpedicao.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
            exibirLog(QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout +
                          QStringLiteral(" parametrizado nas Preferências do Cliente ") + cliente +
                          QStringLiteral(" não está Ativo."),
                      ui::clRed);
            continue;
        }
        if (!Q_LayoutExpedicao.IsEmpty() && Q_LayoutExpedicao.FieldByName(QStringLiteral("EXPEDICAO")).AsInteger() == 0) {
            exibirLog(QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout +
                          QStringLiteral(" parametrizado nas Preferências do Cliente ") + cliente +
                          QStringLiteral(" não é do tipo Expedição."),
                      ui::clRed);
            continue;
        }
        // 4.
        if (!envia) continue;
        // A client that asks for the file without a layout is told, not passed over.
        if (Q_LayoutExpedicao.IsEmpty()) {
            // Tells two cases apart: a null id means that no layout was chosen for the client,
            // while an id such as 12 without a row means that the chosen layout does not exist.
            exibirLog(idLayout.IsNull()
                          ? QStringLiteral("Arquivo Expedição não enviado porque não há Layout parametrizado nas Preferências do "
                                           "Cliente ") + cliente + u'.'
                          : QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout +
                                QStringLiteral(" parametrizado nas Preferências do Cliente ") + cliente +
                                QStringLiteral(" não foi encontrado."),
                      ui::clRed);
            continue;
        }
        // These two lines are logged once per call, at the first note that passes all the checks,
        // and not at all when every note is skipped.
        if (primeiro) {
            exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), ui::clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
            primeiro = false;
        }
        Q_LayoutArquivoCampos.Close();
        Q_LayoutArquivoCampos.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(idLayout.AsFloat());
        Q_LayoutArquivoCampos.Open();
        // A layout without fields is passed over, since the SELECT built from them would have no
        // columns.
        if (!Q_LayoutArquivoCampos.IsEmpty())
            gerarArquivoExpedicaoNota(Q_LayoutArquivoCampos, Q_Notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                      Q_Notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                                      Q_Notas.FieldByName(QStringLiteral("NOME_DEST")).AsString(), idLayout.AsFloat(),
                                      Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), entidade);
    }
    // 5.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), ui::clBlack);
}

// Builds a SELECT from the layout's fields, writes its rows to one file and queues that file for
// each address of the recipient. Apart from EAbort, standard exceptions end here as a log line, so
// a faulty layout stops its own note and not the ones after it.
void TF_eDoc::gerarArquivoExpedicaoNota(db::DataSet& campos, const QString& numero_documento, double codigo_empresa,
                                        [[maybe_unused]] const QString& nome_dest, double id_layout, double id_nota_fiscal,
                                        double id_entidade_dest) {
    // Drops what the previous note may have left, so that an early failure here does not name a
    // field of another layout.
    Q_DadosLayoutExpedicao.reset();
    campoLayoutExpedicao.clear();
    try {
        // 1.
        Q_email.Close();
        Q_email.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade_dest);
        Q_email.Open();
        // 2. A field's column is named only when it is a plain column name (the join
        // with the available fields vouches for it); its title is a quoted alias.
        static const QRegularExpression coluna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        Q_DadosLayoutExpedicao = std::make_unique<db::Query>(db::Data_Base());
        db::Query& dados = *Q_DadosLayoutExpedicao;
        dados.SQL = {QStringLiteral("SELECT")};
        int n = 0;
        for (campos.First(); !campos.Eof(); campos.Next(), ++n) {
            const QString campo = campos.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
            const QString titulo = campos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            // Set before the column is checked, so that the handler below can name the field at
            // fault: the third one, titled Lote, is reported as "3 - Lote".
            campoLayoutExpedicao = QString::number(n + 1) + QStringLiteral(" - ") + titulo;
            // A column name cannot be a bound parameter and goes into the SQL as text. LOTE
            // passes, while QTD+1 or a name with a blank inside throws.
            if (!coluna.match(campo).hasMatch())
                throw expedicao::ErroFormatoLayout(
                    (QStringLiteral("O campo \"") + campo + QStringLiteral("\" não é uma coluna dos dados da Expedição."))
                        .toStdString());
            // Quotes in a title are doubled to stay inside the alias. The second field, LOTE
            // titled Cor "A", becomes ,TMP.LOTE AS "Cor ""A""". The title is copied first because
            // replace changes the string in place.
            dados.SQL << (n == 0 ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + campo + QStringLiteral(" AS \"") +
                             QString(titulo).replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        // All fields passed, so a later database error must not be blamed on the last one.
        campoLayoutExpedicao.clear();
        // The sort names the view's own column through TMP, so it works even when the layout does
        // not include that column among its fields.
        dados.SQL << QStringLiteral("  FROM (SELECT * FROM ORBEX_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC")
                  << QStringLiteral("         WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL) TMP")
                  << QStringLiteral(" ORDER BY TMP.ID_ITEM_PEDIDO_LOTE");
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        dados.Open();
        // 3.
        if (dados.IsEmpty()) {
            // Returning here keeps the missing address message from being added to this one.
            FcontrolaExibicaoMSGExpedicao = 0;
            exibirLog(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                                     "Leitora para envio do Arquivo por E-mail!"),
                      ui::clRed);
            Q_DadosLayoutExpedicao.reset();
            return;
        }
        // 4.
        FcontrolaExibicaoMSGExpedicao = 1;
        // The name depends on the document number alone: number 1234 with format E gives a file
        // based on EXPEDICAO_NF1234 and ending in .csv.
        const QString base =
            QDir(PastaArquivosPrivados()).filePath(NomeArquivoSeguro(QStringLiteral("EXPEDICAO_NF") + numero_documento));
        // Reopens Q_LayoutExpedicao. A format that matches no branch below leaves arquivo empty,
        // which is how the mailing step knows that nothing was written.
        const QString formato = formatoLayoutExpedicao(id_layout);
        QString arquivo;
        if (formato == u"T" || formato == u"P" || formato == u"F") {
            arquivo = base + QStringLiteral(".txt");
            QFile::remove(arquivo);
            gravarArquivoLayoutExpedicao(dados, formato, id_layout, arquivo);
        } else if (formato == u"J") {
            arquivo = base + QStringLiteral(".json");
            gravaArquivoExpedicao(arquivo, expedicao::arquivoJson(dados, mascarasLayoutExpedicao(id_layout), campoLayoutExpedicao));
        } else if (formato == u"E") {
            arquivo = base + QStringLiteral(".csv");
            gravaArquivoExpedicao(arquivo, expedicao::arquivoCsv(dados, mascarasLayoutExpedicao(id_layout), campoLayoutExpedicao));
        }
        // The rows are in the file by now. The reference dados is dangling from here on and must
        // not be used again.
        Q_DadosLayoutExpedicao.reset();
        // 5. A layout of another kind writes no file, and there is nothing to mail.
        if (!arquivo.isEmpty()) {
            // Each address gets a notice of its own. The notices attach the file by its path, so
            // it may be deleted only after the last one.
            for (Q_email.First(); !Q_email.Eof(); Q_email.Next())
                notificarArquivoExpedicao(arquivo, Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(), codigo_empresa,
                                          inteiroExpedicao(id_nota_fiscal));
            QFile::remove(arquivo);
        }
        // 6.
        if (Q_email.IsEmpty()) {
            // An empty address list is noticed only after the file was built and deleted. Setting
            // the flag back to 0 keeps this note from counting as sent.
            FcontrolaExibicaoMSGExpedicao = 0;
            exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento "
                                     "do documento ") +
                          numero_documento + u'!',
                      ui::clRed);
        }
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler so that an abort reaches the caller and ends the
        // loop over the notes, instead of becoming a log line.
        throw;
    } catch (const std::exception& e) {
        // 7.
        Q_DadosLayoutExpedicao.reset();
        FcontrolaExibicaoMSGExpedicao = 0;
        // The message joins the field noted last, if there is one, with the exception's own text.
        // It is read as UTF-8 because toStdString, used for the texts thrown here, encodes them
        // that way.
        exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                                 "configurado possui o campo ") +
                      campoLayoutExpedicao + QStringLiteral(" com problema de formato.") +
                      QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") +
                      QString::fromUtf8(e.what()),
                  ui::clRed);
    }
}

// Leaves Q_LayoutExpedicao open on the layout given, in place of whatever row it held before.
QString TF_eDoc::formatoLayoutExpedicao(double id_layout) {
    Q_LayoutExpedicao.Close();
    Q_LayoutExpedicao.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
    Q_LayoutExpedicao.Open();
    return Q_LayoutExpedicao.FieldByName(QStringLiteral("FORMATO")).AsString();
}

// Every row adds one entry, in the order of the query. Filtering out fields without a mask would
// move the later masks one column to the left. No First is needed, as a query just opened stands
// on its first row.
QStringList TF_eDoc::mascarasLayoutExpedicao(double id_layout) {
    Q_LocalizaFormatoCampo.Close();
    Q_LocalizaFormatoCampo.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
    Q_LocalizaFormatoCampo.Open();
    QStringList mascaras;
    for (; !Q_LocalizaFormatoCampo.Eof(); Q_LocalizaFormatoCampo.Next())
        mascaras << Q_LocalizaFormatoCampo.FieldByName(QStringLiteral("FORMATO")).AsString();
    return mascaras;
}

// Only the first letter of the format reaches the writer, and an empty format becomes a null
// QChar. The letter is T, P or F when called from gerarArquivoExpedicaoNota.
void TF_eDoc::gravarArquivoLayoutExpedicao(db::DataSet& dados, const QString& formato, double id_layout,
                                           const QString& arquivo) {
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0);
    gravaArquivoExpedicao(arquivo, expedicao::arquivoTexto(dados, letra, mascarasLayoutExpedicao(id_layout), campoLayoutExpedicao));
}

// Queues one notice for one address. The note's id arrives as text because it also serves as the
// notice's key, and is turned back into a number for the query; whole ids survive this exactly up
// to 2^53.
void TF_eDoc::notificarArquivoExpedicao(const QString& arquivo, const QString& email, double codigo_empresa,
                                        const QString& id_nota_fiscal) {
    // 1.
    Q_ParametrosExpedicao.Close();
    Q_ParametrosExpedicao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    Q_ParametrosExpedicao.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal.toDouble());
    Q_ParametrosExpedicao.Open();
    // 2.
    vExisteAutoTexto = !Q_ParametrosExpedicao.IsEmpty();
    // The result is kept in a member because enviarArquivoExpedicao reads it too, when deciding on
    // its closing message.
    if (!vExisteAutoTexto) {
        exibirLog(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                                 "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                                 "Expedição!"),
                  ui::clRed);
        return;
    }
    // 3. The order is the note's own, so every note's e-mail names its order.
    TNotificacoes notificacao;
    notificacao.Entidade->adicionarTag(QStringLiteral("<NUMERO_PEDIDO>"),
                                       Q_ParametrosExpedicao.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString());
    // The same process number is fixed in the SQL of Q_ParametrosExpedicao, which supplies the
    // sender and the template, so the two have to change together.
    notificacao.idProcesso = 7;
    notificacao.remetente = Q_ParametrosExpedicao.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).Value();
    notificacao.destinatario = email;
    notificacao.tabela = QStringLiteral("ORBEX_NFE.NOTA_FISCAL");
    notificacao.chave = id_nota_fiscal;
    notificacao.codigoEmpresa = codigo_empresa;
    notificacao.assunto = Q_ParametrosExpedicao.FieldByName(QStringLiteral("ASSUNTO")).AsString();
    notificacao.mensagem = Q_ParametrosExpedicao.FieldByName(QStringLiteral("MENSAGEM")).AsString();
    auto anexo = std::make_unique<TAnexo>();
    // The attachment's name is the bare file name, without the private folder, while
    // caminhoArquivo keeps the full path.
    anexo->nomeArquivo = QFileInfo(arquivo).fileName();
    anexo->caminhoArquivo = arquivo;
    // Ownership of the attachment passes to the notice, and anexo is null afterwards.
    notificacao.adicionarAnexo(std::move(anexo));
    // 4. and 5.: the notice and its file in one transaction, rolled back on failure.
    ::notificar({{QString(), &notificacao}}, [this](const QString&, const std::exception& e) {
        // The handler logs the failure and throws nothing itself, so it does not break off the
        // loop over the remaining addresses.
        exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                      QString::fromUtf8(e.what()),
                  ui::clRed);
    });
}
