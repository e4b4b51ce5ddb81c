/*
 * Turns notices into rows of a database outbox and provides the form on which a user composes
 * them. The form lists the entities it was given as recipients, and on sending makes one record
 * for each ticked row, lending it the form's attachments and the matching entity. The records are
 * validated together, their addresses are registered for later use, and notificar fills the
 * templates, reads the files and stores each notice with its attachments as one unit. Record lists
 * hold borrowed pointers, so the owners of records, entities and attachments have to outlive the
 * sending. The form's process id has to be set before senders and addresses are loaded, because
 * both depend on it.
 */
#include "src/integration/U_Notify.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

TF_Notify* F_Notify = nullptr;

namespace {

// The placeholder that preparaNotificacao fills with attachment names. It takes effect only if the
// entity has a tag whose variable is this text, in either letter case.
const QString tagListaAnexo = QStringLiteral("<LISTA_ANEXO>");

// The names of the e-mail types as the address picker shows them; a row without a type
// is personal, as the recipients grid reads it.
const char* const sqlTipoEmailNotify =
    "CASE NVL(EM.TIPO_MAIL, 'PE') WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento' WHEN 'CO' THEN 'Comercial'"
    " WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal' WHEN 'CP' THEN 'Compras'"
    " ELSE 'Transferencia de Arquivos' END";

// A null becomes an empty text here, so the callers' comparisons and empty tests need no null case
// of their own.
QString textoNotify(const QVariant& v) { return v.isNull() ? QString() : db::VarToStr(v); }

// An attachment goes with the record's entity when it names none (empty or 0) or
// names that entity.
bool anexoDaEntidade(const TAnexo& anexo, const QVariant& idEntidade) {
    // Ids are compared as trimmed text, so a numeric 15 matches "15". An attachment for 15 is left
    // out of the record of entity 16, while one marked 0 goes with both.
    const QString alvo = textoNotify(anexo.idEntidade).trimmed();
    if (alvo.isEmpty() || alvo == QStringLiteral("0")) return true;
    return alvo == textoNotify(idEntidade).trimmed();
}

QByteArray leAnexo(const QString& caminho) {
    QFile arquivo(caminho);
    // A file that cannot be opened raises an error naming its path, so the notice fails instead of
    // going out without it.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            (QStringLiteral("Não foi possível ler o arquivo \"") + caminho + QStringLiteral("\": ") + arquivo.errorString())
                .toStdString());
    return arquivo.readAll();
}

// What makes one outbox row: the record's values with its templates filled, and the
// files that go with it.
struct NotificacaoPronta {
    // The subject and message here are the finished texts. The record keeps its templates, since
    // these results are held apart from it.
    QString assunto;
    QString mensagem;
    std::vector<std::pair<QString, QByteArray>> anexos;
};

NotificacaoPronta preparaNotificacao(TNotificacoes& n) {
    NotificacaoPronta pronta;
    QStringList nomes;
    std::vector<const TAnexo*> anexos;
    // One filter feeds both the names and the files, so the list printed in the message agrees
    // with what is attached to it.
    for (const auto& [nome, anexo] : n.ListaAnexos) {
        if (!anexoDaEntidade(*anexo, n.Entidade->idEntidade)) continue;
        anexos.push_back(anexo);
        nomes << textoNotify(anexo->nomeArquivo);
    }
    // This has to come before the substitutions below, which read the tag's value. Two files give
    // "a.pdf; b.pdf" and none gives an empty text. The value is written into the entity's own tag,
    // and the next record prepared with that entity replaces it.
    for (auto& tag : n.Entidade->ListaTags)
        if (textoNotify(tag->variavel).compare(tagListaAnexo, Qt::CaseInsensitive) == 0) tag->valor = nomes.join(QStringLiteral("; "));
    pronta.assunto = SubstituiVariavelMensagem(n.Entidade->ListaTags, textoNotify(n.assunto));
    pronta.mensagem = SubstituiVariavelMensagem(n.Entidade->ListaTags, textoNotify(n.mensagem));
    // The contents are loaded here, before notificar opens a transaction, so an unreadable file is
    // found while nothing has been written.
    for (const TAnexo* a : anexos)
        pronta.anexos.emplace_back(textoNotify(a->nomeArquivo), leAnexo(textoNotify(a->caminhoArquivo)));
    return pronta;
}

void mostraErroNotificacao(const QString& prefixo, const std::exception& e) {
    ui::MessageDlg(prefixo + QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
}

}  // namespace

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    // The entity takes ownership. Tags stay in the order they were added, which is also the order
    // in which SubstituiVariavelMensagem applies them.
    ListaTags.push_back(std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
    ListaTags.push_back(std::make_unique<TTag>(variavel, valor));
    return false;
}

void TNotificacoes::adicionarAnexo(std::unique_ptr<TAnexo> anexo) {
    // The pointer is lent before the move because anexo is null afterwards. Moving the unique_ptr
    // does not move the attachment itself, so the lent pointer stays valid while anexosProprios_
    // holds it.
    emprestarAnexo(anexo.get());
    anexosProprios_.push_back(std::move(anexo));
}

// The record stores the bare pointer and does not own the attachment, which the lender has to keep
// alive until the record has been sent. The name in the list is a copy taken now.
void TNotificacoes::emprestarAnexo(TAnexo* anexo) { ListaAnexos.emplace_back(textoNotify(anexo->nomeArquivo), anexo); }

// Null puts the record's own entity back, so preparaNotificacao can use Entidade without testing
// it.
void TNotificacoes::emprestarEntidade(TEntidade* entidade) { Entidade = entidade != nullptr ? entidade : entidadePropria_.get(); }

QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags, const QString& mensagemOriginal) {
    QString texto = mensagemOriginal;
    // The tags are applied one after another to the same text, so a value may bring in the
    // variable of a later tag. With <A> giving "<B>" and then <B> giving "x", "<A>" ends as "x";
    // in the opposite order it ends as "<B>".
    for (const auto& tag : ListaTags) {
        const QString variavel = textoNotify(tag->variavel);
        // An empty search text matches at each position, so without this test the tag's value
        // would be scattered through the whole message.
        if (variavel.isEmpty()) continue;
        texto.replace(variavel, textoNotify(tag->valor), Qt::CaseInsensitive);
    }
    return texto;
}

QString formatarTamanhoArquivo(qint64 bytes) {
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1048576;
    constexpr qint64 gb = 1073741824;
    // The comparisons are strict, so an exact boundary stays in the smaller unit: 1048576 bytes
    // read as 1024 Kb and 1024 bytes as 1024 bytes. A size of 1536 falls in the last case and
    // gives one and a half Kb.
    if (bytes > gb) return db::FormatFloat(QStringLiteral("#.## Gb"), double(bytes) / double(gb));
    if (bytes > mb) return db::FormatFloat(QStringLiteral("#.## Mb"), double(bytes) / double(mb));
    // "#.##" writes nothing for zero: an empty file still reads "0 bytes".
    if (bytes == 0) return QStringLiteral("0 bytes");
    if (bytes <= kb) return db::FormatFloat(QStringLiteral("#.## bytes"), double(bytes));
    return db::FormatFloat(QStringLiteral("#.## Kb"), double(bytes) / double(kb));
}

qint64 TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // A missing path or a directory gives -1, which keeps it apart from an existing empty file,
    // whose size is 0.
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString getTamanhoArquivoFormatado(const QString& Caminho) { return formatarTamanhoArquivo(TamanhoArquivoBytes(Caminho)); }

QString TipoEmailProcesso(double idProcesso) {
    // Processes other than 1 and 2 have no type, and the callers treat that differently: the grid
    // fills in no addresses, the address picker drops its type filter, and gravarEmailsEntidade
    // registers the address as personal.
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return {};
}

bool validarEmail(const QString& email) {
    if (email.size() < 8) return false;
    if (email.count(u'@') != 1 || !email.contains(u'.')) return false;
    const auto borda = [](QChar c) { return c == u'.' || c == u'@'; };
    if (borda(email.front()) || borda(email.back())) return false;
    const qsizetype arroba = email.indexOf(u'@');
    // The "@" cannot be the first or last character after the test above, so both neighbours exist
    // and the indexes stay in range.
    if (email.at(arroba + 1) == u'.' || email.at(arroba - 1) == u'.') return false;
    // Built once and kept between calls. Besides accented letters and punctuation it holds signs
    // added by code point, and "+" is among the refused characters.
    static const QString proibidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&§!()][{}<>") +
                                     QChar(0x02DC) + QChar(0x02C6) + QChar(0x00B4) + QChar(0x00AA) + QChar(0x00BA) +
                                     QChar(u'+') + QChar(0x00B9) + QChar(0x00B2) + QChar(0x00B3);
    for (QChar c : email)
        if (proibidos.contains(c)) return false;
    return true;
}

bool validarListaDeEmail(const TListaObjetos<TNotificacoes>& pListaNotificacoes) {
    for (const auto& [texto, n] : pListaNotificacoes) {
        // Identifies the entity at the end of each warning, for example "15 - NAME!".
        const QString sufixo = textoNotify(n->chave) + QStringLiteral(" - ") + textoNotify(n->nome) + QStringLiteral("!");
        const auto falha = [&sufixo](const QString& aviso) {
            ui::MessageDlg(aviso + sufixo, ui::MsgDlgType::Warning, ui::mbOK);
            return false;
        };
        // The checks stop at the first problem, in the order message, sender, subject, recipients,
        // so the user sees one warning per attempt. An empty list passes, because there is nothing
        // to refuse.
        if (textoNotify(n->mensagem).trimmed().isEmpty())
            return falha(QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: "));
        if (textoNotify(n->remetente).trimmed().isEmpty())
            return falha(QStringLiteral("É Necessário Informar o Remetente para a Entidade: "));
        if (textoNotify(n->assunto).trimmed().isEmpty())
            return falha(QStringLiteral("É Necessário Informar o Assunto para a Entidade: "));
        // Only the ends of the whole list are trimmed before it is split.
        const QString destinatarios = textoNotify(n->destinatario).trimmed();
        if (destinatarios.isEmpty()) return falha(QStringLiteral("É Necessário informar o Email para a Entidade: "));
        // Pieces are not trimmed: an empty piece, a doubled or a trailing ";" fails.
        for (const QString& endereco : destinatarios.split(u';'))
            if (!validarEmail(endereco))
                return falha(QStringLiteral("Email Inválido para a Entidade: "));
    }
    return true;
}

bool notificar(const TListaObjetos<TNotificacoes>& pListaNotificacoes, const FalhaNotificacao& falha) {
    // With nothing to send the result is false and no message is shown, so true means that at
    // least one notice was stored.
    if (pListaNotificacoes.empty()) return false;
    // A caller that supplies falha receives the errors itself; otherwise each one is shown in a
    // dialog.
    const auto relata = [&falha](const QString& prefixo, const std::exception& e) {
        if (falha)
            falha(prefixo, e);
        else
            mostraErroNotificacao(prefixo, e);
    };
    db::Database& banco = db::Data_Base();
    // One failed notice makes the result false but does not stop the others: of three records with
    // a bad second one, the first and the third are still stored.
    bool todas = true;
    for (const auto& [texto, n] : pListaNotificacoes) {
        NotificacaoPronta pronta;
        // Preparation runs outside the transaction, so reading large files does not hold one open
        // and a failure here has nothing to undo.
        try {
            pronta = preparaNotificacao(*n);
        } catch (const std::exception& e) {
            relata(QStringLiteral("Erro ao gerar Notificação. Erro: "), e);
            todas = false;
            continue;
        }
        // The notice and its files are one unit: the sender outside the module takes a
        // row as soon as it is committed, and must never find it without its files.
        // A transaction of its own is the unit; inside the caller's, a savepoint is.
        db::Transaction transacao(banco);
        // Declared after the transaction and therefore destroyed before it. It stays empty when
        // this call owns the transaction, and desfaz uses that to tell the two cases apart.
        std::optional<db::Savepoint> savepoint;
        if (!transacao.Owner()) savepoint.emplace(banco);
        // Undoes only the current notice. Inside the caller's transaction, rolling back to the
        // savepoint leaves the caller's own work and the notices already stored in place.
        const auto desfaz = [&] {
            if (savepoint)
                savepoint->Rollback();
            else
                transacao.Rollback();
        };
        // The id is fetched ahead of the insert because the attachment rows below have to carry
        // the same number.
        const double id = ProximaSequencia(QStringLiteral("ORBEX.SQ_NOTIFICACAO"));
        try {
            db::Query insere(banco);
            insere.SQL = {
                QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"),
                QStringLiteral("       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
                QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE(), TRIM(UPPER(SESSION_USER)), 'E', :REMETENTE,"),
                QStringLiteral("        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)"),
            };
            insere.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
            insere.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(n->idProcesso);
            insere.ParamByName(QStringLiteral("REMETENTE")).SetValue(n->remetente);
            insere.ParamByName(QStringLiteral("DESTINATARIO")).SetValue(n->destinatario);
            // Subject and message come from the prepared copy, with the tags filled, while sender
            // and recipients go as the record holds them. All the recipients of a record share one
            // row, separated by ";".
            insere.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(pronta.assunto);
            insere.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(pronta.mensagem);
            insere.ParamByName(QStringLiteral("TABELA")).SetValue(n->tabela);
            insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(textoNotify(n->chave));
            insere.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(n->codigoEmpresa);
            insere.ExecSQL();
        } catch (const std::exception& e) {
            desfaz();
            relata(QStringLiteral("Erro ao gerar Notificação. Erro: "), e);
            todas = false;
            continue;
        }
        try {
            // One statement serves all the files: its three parameters are set again before each
            // execution. With no attachments it is not executed at all.
            db::Query anexo(banco);
            anexo.SQL = {
                QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
                QStringLiteral("VALUES (NEXTVAL('ORBEX.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"),
            };
            for (const auto& [nome, bytes] : pronta.anexos) {
                anexo.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
                anexo.ParamByName(QStringLiteral("ANEXO")).SetAsBytes(bytes);
                anexo.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
                anexo.ExecSQL();
            }
        } catch (const std::exception& e) {
            // The notice row was already inserted, so it has to be withdrawn along with any files
            // stored before the one that failed.
            desfaz();
            relata(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: "), e);
            todas = false;
            continue;
        }
        // Reached only when the row and all of its files went in, since each failure above leaves
        // the iteration with continue. The savepoint is released before the commit of the
        // transaction that contains it.
        if (savepoint) savepoint->Release();
        transacao.Commit();
    }
    return todas;
}

// ---- The composer -----------------------------------------------------------------

TF_Notify::TF_Notify(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_Notify")), dsDestinatarios(&mtDestinatarios) {
    SetCaption(QStringLiteral("Notificação"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(900, 560);

    mtDestinatarios.Name = QStringLiteral("mtDestinatarios");
    // Ticks are kept as the integers 1 and 0, the same values the grid's check box is given below
    // and the selection methods compare against.
    mtDestinatarios.AddFieldDef(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    mtDestinatarios.AddFieldDef(QStringLiteral("ID_ENTIDADE"), db::FieldType::Float);
    mtDestinatarios.AddFieldDef(QStringLiteral("CODIGO_CLIENTE"), db::FieldType::Float);
    mtDestinatarios.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::FieldType::String, 100);
    // Wide because it holds all the addresses of a recipient, joined by ";".
    mtDestinatarios.AddFieldDef(QStringLiteral("EMAIL"), db::FieldType::String, 2000);
    mtDestinatarios.CreateDataSet();

    btnEnviar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"),
                                      QStringLiteral("Enviar Notificação"), forms::Glifo::OK, 0);

    lblRemetente = new ui::TLabel(this, QStringLiteral("lblRemetente"));
    lblRemetente->SetCaption(QStringLiteral("Remetente"));
    lblRemetente->SetBounds(8, 56, 60, 13);
    cbRemetente = new ui::TComboBox(this, QStringLiteral("cbRemetente"));
    // A fixed list, so the sender has to be one of the addresses that preencheRemetentes loads.
    cbRemetente->SetStyle(ui::csDropDownList);
    cbRemetente->SetBounds(74, 52, 360, 21);

    gbDestinatarios = new ui::TGroupBox(this, QStringLiteral("gbDestinatarios"));
    gbDestinatarios->SetCaption(QStringLiteral("Destinatários"));
    gbDestinatarios->SetBounds(8, 80, 430, 472);
    grdDestinatarios = new ui::TDBGrid(gbDestinatarios, QStringLiteral("grdDestinatarios"));
    grdDestinatarios->SetBounds(8, 20, 382, 410);
    grdDestinatarios->SetDataSource(&dsDestinatarios);
    grdDestinatarios->AddColumn(QStringLiteral("SELECIONADO"), QStringLiteral(" "), 24)->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    ui::TColumn* codigo = grdDestinatarios->AddColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    // Code and name identify the entity and cannot be edited. The e-mail column stays open so that
    // addresses can be typed by hand.
    codigo->SetReadOnly(true);
    ui::TColumn* razao = grdDestinatarios->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 140);
    razao->SetReadOnly(true);
    grdDestinatarios->AddColumn(QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 130);
    btnEmailDestinatario = new ui::TSpeedButton(gbDestinatarios, QStringLiteral("btnEmailDestinatario"));
    btnEmailDestinatario->SetCaption(QStringLiteral("..."));
    btnEmailDestinatario->SetHint(QStringLiteral("Selecionar e-mail"));
    btnEmailDestinatario->SetBounds(396, 20, 26, 26);
    b_SelecionarTodos = new ui::TSpeedButton(gbDestinatarios, QStringLiteral("b_SelecionarTodos"));
    b_SelecionarTodos->SetCaption(QStringLiteral("Selecionar Todos"));
    b_SelecionarTodos->SetBounds(8, 438, 130, 26);
    b_DesmarcarTodos = new ui::TSpeedButton(gbDestinatarios, QStringLiteral("b_DesmarcarTodos"));
    b_DesmarcarTodos->SetCaption(QStringLiteral("Desmarcar Todos"));
    b_DesmarcarTodos->SetBounds(146, 438, 130, 26);
    b_InverterSelecao = new ui::TSpeedButton(gbDestinatarios, QStringLiteral("b_InverterSelecao"));
    b_InverterSelecao->SetCaption(QStringLiteral("Inverter Seleção"));
    b_InverterSelecao->SetBounds(284, 438, 130, 26);

    lblAssunto = new ui::TLabel(this, QStringLiteral("lblAssunto"));
    lblAssunto->SetCaption(QStringLiteral("Assunto"));
    lblAssunto->SetBounds(448, 82, 60, 13);
    edtAssunto = new ui::TEdit(this, QStringLiteral("edtAssunto"));
    edtAssunto->SetBounds(448, 98, 292, 21);
    btnLocalizarAssunto = new ui::TSpeedButton(this, QStringLiteral("btnLocalizarAssunto"));
    btnLocalizarAssunto->SetCaption(QStringLiteral("Selecionar o Assunto"));
    btnLocalizarAssunto->SetBounds(746, 96, 146, 25);
    lblMensagem = new ui::TLabel(this, QStringLiteral("lblMensagem"));
    lblMensagem->SetCaption(QStringLiteral("Mensagem"));
    lblMensagem->SetBounds(448, 126, 60, 13);
    meMensagens = new ui::TMemo(this, QStringLiteral("meMensagens"));
    meMensagens->SetBounds(448, 142, 444, 248);
    meMensagens->SetScrollBars(ui::ssVertical);

    pnlAnexo = new ui::TGroupBox(this, QStringLiteral("pnlAnexo"));
    pnlAnexo->SetCaption(QStringLiteral("Anexo"));
    pnlAnexo->SetBounds(448, 396, 444, 156);
    lvAnexos = new ui::TStringGrid(pnlAnexo, QStringLiteral("lvAnexos"));
    lvAnexos->SetBounds(8, 20, 300, 128);
    lvAnexos->SetColCount(2);
    lvAnexos->setHorizontalHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    lvAnexos->SetColWidth(0, 200);
    lvAnexos->SetColWidth(1, 80);
    btnAnexarArquivo = new ui::TSpeedButton(pnlAnexo, QStringLiteral("btnAnexarArquivo"));
    btnAnexarArquivo->SetCaption(QStringLiteral("Anexar Arquivo"));
    btnAnexarArquivo->SetBounds(316, 20, 120, 26);
    btnRemoverAnexo = new ui::TSpeedButton(pnlAnexo, QStringLiteral("btnRemoverAnexo"));
    btnRemoverAnexo->SetCaption(QStringLiteral("Remover Anexo"));
    btnRemoverAnexo->SetBounds(316, 52, 120, 26);

    btnEnviar->OnClick = [this](ui::TObject* s) { btnEnviarClick(s); };
    b_SelecionarTodos->OnClick = [this](ui::TObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](ui::TObject* s) { b_InverterSelecaoClick(s); };
    btnAnexarArquivo->OnClick = [this](ui::TObject* s) { btnAnexarArquivoClick(s); };
    btnRemoverAnexo->OnClick = [this](ui::TObject* s) { btnRemoverAnexoClick(s); };
    btnEmailDestinatario->OnClick = [this](ui::TObject* s) { btnEmailDestinatarioClick(s); };
    btnLocalizarAssunto->OnClick = [this](ui::TObject* s) { btnLocalizarAssuntoClick(s); };
    lvAnexos->OnDblClick = [this](ui::TObject* s) { lvAnexosDblClick(s); };
    // A tick in the grid is posted at once: the row is never left half-edited behind
    // the selection buttons or the sending.
    mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).OnChange = [this](db::Field&) {
        // The Edit test matters when the grid is filled: an appended row is in the insert state,
        // and posting it on its first field would store it before the others are set. The flag
        // stops a change raised during Post from posting again.
        if (!postandoSelecao_ && mtDestinatarios.State() == db::DataSetState::Edit) {
            postandoSelecao_ = true;
            mtDestinatarios.Post();
            postandoSelecao_ = false;
        }
    };

    // The address picker and the automatic texts search through the shared dialog.
    if (F_PesquisaGlobal2 == nullptr) {
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(this);
        pesquisaPropria_ = F_PesquisaGlobal2;
    }

    cbRemetente->SetTabOrder(0);
    grdDestinatarios->SetTabOrder(1);
    edtAssunto->SetTabOrder(2);
    meMensagens->SetTabOrder(3);
}

TF_Notify::~TF_Notify() {
    if (F_Notify == this) F_Notify = nullptr;
    // The dialog made here dies with the composer, its child.
    if (pesquisaPropria_ != nullptr && F_PesquisaGlobal2 == pesquisaPropria_) F_PesquisaGlobal2 = nullptr;
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaObjetos<TEntidade>& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos) {
    // Set first because both loading calls below read it: the sender query filters by it, and the
    // grid derives the e-mail type from it.
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->SetVisible(vExibiListaAnexos);
    // The message area takes over part of the space of a hidden attachment panel. From a top of
    // 142, a height of 248 ends at 390, just above the panel at 396, and 378 ends at 520.
    meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
    preencheRemetentes();
    alimentarGridDestinatario(ListaEntidade);
    // Only the keys and pointers are kept. The entities remain the caller's and have to exist
    // until the notices have been sent, when their tags are read.
    ListaEntidades = ListaEntidade;
}

void TF_Notify::preencheRemetentes() {
    cbRemetente->ClearItems();
    db::Query padrao(db::Data_Base());
    padrao.SQL = {QStringLiteral("SELECT REMETENTE_DEFAULT FROM ORBEX.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO")};
    padrao.ParamByName(QStringLiteral("ID_PROCESSO")).SetAsFloat(idProcesso);
    padrao.Open();
    // The process's default sender is added before the user's own addresses, and the first item is
    // selected at the end, so the default wins whenever there is one.
    if (!padrao.IsEmpty() && !padrao.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString().trimmed().isEmpty())
        cbRemetente->AddItem(padrao.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString());
    db::Query proprios(db::Data_Base());
    proprios.SQL = {
        QStringLiteral("SELECT EM.EMAIL"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE TRIM(F.USERNAME) = :USUARIO"),
        QStringLiteral(" ORDER BY EM.ID_ENTIDADE_EMAIL"),
    };
    // The login name is trimmed on both sides of the comparison, so padding in the column or in
    // the name does not hide the employee.
    proprios.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    proprios.Open();
    for (proprios.First(); !proprios.Eof(); proprios.Next()) cbRemetente->AddItem(proprios.FieldByName(QStringLiteral("EMAIL")).AsString());
    // With no default and no address of the user's own the list stays empty, and
    // validarListaDeEmail then refuses the missing sender.
    if (!cbRemetente->Items().isEmpty()) cbRemetente->SetItemIndex(0);
}

void TF_Notify::alimentarGridDestinatario(const TListaObjetos<TEntidade>& ListaEntidade) {
    const QString tipo = TipoEmailProcesso(idProcesso);
    db::Query entidade(db::Data_Base());
    entidade.SQL = {
        QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL, NVL(EM.TIPO_MAIL, 'PE') TIPO_MAIL"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE"),
        QStringLiteral(" ORDER BY EM.ID_ENTIDADE_EMAIL"),
    };
    mtDestinatarios.EmptyDataSet();
    for (const auto& [chave, ent] : ListaEntidade) {
        entidade.Close();
        entidade.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent->idEntidade);
        entidade.Open();
        // An unknown id is skipped. An entity without addresses still gives one row through the
        // left join, so it appears in the grid with an empty e-mail.
        if (entidade.IsEmpty()) continue;
        mtDestinatarios.Append();
        mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        // The entity's columns repeat on each joined row, so they are read once from the first,
        // before the loop below moves the cursor through the addresses.
        mtDestinatarios.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        mtDestinatarios.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(entidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        mtDestinatarios.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(entidade.FieldByName(QStringLiteral("NOME")).AsString());
        QString emails;
        for (entidade.First(); !entidade.Eof(); entidade.Next()) {
            // Only addresses of the process's type are filled in: process 1 takes the "FI" ones. A
            // process without a type leaves the field empty, to be typed or picked.
            if (tipo.isEmpty() || entidade.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() != tipo) continue;
            const QString email = entidade.FieldByName(QStringLiteral("EMAIL")).AsString();
            // The separator is put only between addresses, as in "a;b". A trailing one would
            // produce an empty piece, which validarListaDeEmail rejects.
            emails = emails.trimmed().isEmpty() ? email : emails + QStringLiteral(";") + email;
        }
        mtDestinatarios.FieldByName(QStringLiteral("EMAIL")).SetAsString(emails);
        mtDestinatarios.Post();
    }
    mtDestinatarios.First();
}

// The "::" selects the free function. Without it the name would resolve to this method, which
// would call itself without end.
bool TF_Notify::notificar(const TListaObjetos<TNotificacoes>& pListaNotificacoes) { return ::notificar(pListaNotificacoes); }

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) { return ::getTamanhoArquivoFormatado(Caminho); }

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    const QString nome = textoNotify(anexo.nomeArquivo);
    // Files are told apart by name, ignoring case and folder, because removal and opening also
    // find them by the name shown in the grid. Two files called "a.pdf" from different folders
    // cannot both be attached.
    for (const auto& [existente, a] : listaAnexos)
        if (existente.compare(nome, Qt::CaseInsensitive) == 0) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome + QStringLiteral("\" já foi anexado. Por favor verifique."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return false;
        }
    // The composer owns a copy, so the caller's object may go away. The idEntidade argument
    // replaces whatever entity the original named.
    auto copia = std::make_unique<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.emplace_back(nome, std::move(copia));
    // While the form is hidden the grid is left alone, since FormShow lists the attachments
    // gathered so far.
    if (Visible()) listaAnexo(*listaAnexos.back().second);
    return true;
}

void TF_Notify::listaAnexo(const TAnexo& anexo) {
    const int linha = lvAnexos->RowCount();
    lvAnexos->SetRowCount(linha + 1);
    lvAnexos->SetCell(0, linha, textoNotify(anexo.nomeArquivo));
    lvAnexos->SetCell(1, linha, textoNotify(anexo.tamanhoArquivo));
}

void TF_Notify::removerAnexo(const QString& arquivo) {
    for (auto it = listaAnexos.begin(); it != listaAnexos.end(); ++it)
        if (it->first.compare(arquivo, Qt::CaseInsensitive) == 0) {
            // Erasing destroys the attachment and invalidates the iterator, so the method returns
            // at once. Names are unique in the list, and there is no second match to look for.
            listaAnexos.erase(it);
            return;
        }
}

void TF_Notify::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // The grid is rebuilt from the list, so showing the form again does not repeat rows and
    // attachments added before it was shown appear.
    lvAnexos->SetRowCount(0);
    for (const auto& [nome, anexo] : listaAnexos) listaAnexo(*anexo);
}

std::vector<std::unique_ptr<TNotificacoes>> TF_Notify::alimentarListaNotificacoes() {
    std::vector<std::unique_ptr<TNotificacoes>> registros;
    // The loop moves the current row, so the user's position is saved here and restored at the end
    // if the bookmark is still valid.
    const db::Bookmark marca = mtDestinatarios.GetBookmark();
    for (mtDestinatarios.First(); !mtDestinatarios.Eof(); mtDestinatarios.Next()) {
        if (mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1) continue;
        auto n = std::make_unique<TNotificacoes>();
        // The key is taken as text because ListaEntidades is searched by its text key.
        const QString chave = mtDestinatarios.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString();
        n->assunto = edtAssunto->Text();
        n->mensagem = meMensagens->Text();
        n->remetente = cbRemetente->Text();
        n->destinatario = mtDestinatarios.FieldByName(QStringLiteral("EMAIL")).AsString();
        n->tabela = vTabela;
        n->chave = mtDestinatarios.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        n->nome = mtDestinatarios.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Each record borrows all of the composer's attachments. Those meant for another entity
        // are left out later, in preparaNotificacao.
        for (const auto& [nome, anexo] : listaAnexos) n->emprestarAnexo(anexo.get());
        // The record's own entity receives the id before the search, so the attachment filter
        // still works when no listed entity matches and the borrowing below does not happen.
        n->Entidade->idEntidade = n->chave;
        for (const auto& [texto, entidade] : ListaEntidades)
            if (texto == chave) {
                n->emprestarEntidade(entidade);
                break;
            }
        registros.push_back(std::move(n));
    }
    if (mtDestinatarios.BookmarkValid(marca)) mtDestinatarios.GotoBookmark(marca);
    return registros;
}

void TF_Notify::gravarEmailsEntidade(const TListaObjetos<TNotificacoes>& lista) {
    QString tipo = TipoEmailProcesso(idProcesso);
    // Addresses of a process without a type are registered as personal, the type that the queries
    // also assume for a null.
    if (tipo.isEmpty()) tipo = QStringLiteral("PE");
    db::Database& banco = db::Data_Base();
    for (const auto& [texto, n] : lista) {
        // The extra ";" only adds an empty piece, which the loop skips. Line breaks are removed so
        // that they do not end up inside an address.
        QString enderecos = textoNotify(n->destinatario).trimmed() + QStringLiteral(";");
        enderecos.remove(QStringLiteral("\r\n"));
        for (const QString& parte : enderecos.split(u';')) {
            // Stored and compared in lower case, and the query lowers the column as well, so an
            // address registered in capitals is not added again.
            const QString email = parte.trimmed().toLower();
            if (email.isEmpty()) continue;
            // Registering an address is a courtesy to the next sending: a failure never
            // stops this one.
            try {
                // Opened for each address and not for the whole list, so a failure concerns a
                // single address and the loop goes on to the next.
                db::Transaction transacao(banco);
                db::Savepoint savepoint(banco);
                db::Query existe(banco);
                existe.SQL = {
                    QStringLiteral("SELECT 1 FROM ORBEX_VEN.ENTIDADE_EMAIL"),
                    QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = :TIPO_MAIL AND LOWER(EMAIL) = :EMAIL"),
                };
                existe.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                existe.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                existe.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                existe.Open();
                if (existe.IsEmpty()) {
                    db::Query insere(banco);
                    insere.SQL = {
                        QStringLiteral("INSERT INTO ORBEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"),
                        QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_ENTIDADE_EMAIL'), :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"),
                    };
                    insere.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(n->chave);
                    insere.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                    insere.ParamByName(QStringLiteral("EMAIL")).SetAsString(email);
                    insere.ExecSQL();
                }
                savepoint.Release();
                transacao.Commit();
            } catch (const std::exception&) {
            }
        }
    }
}

void TF_Notify::btnEnviarClick(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // An edit still open in the grid has to reach the table first, or the selection test and the
    // records would be made from the old values.
    postaDestinatario();
    if (!existeDestinatarioSelecionado()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    try {
        // This vector owns the records and the list below only points into it, so it has to stay
        // alive until notificar returns.
        std::vector<std::unique_ptr<TNotificacoes>> registros = alimentarListaNotificacoes();
        TListaObjetos<TNotificacoes> lista;
        for (auto& r : registros) lista.emplace_back(textoNotify(r->chave), r.get());
        // Validation comes before registration, so addresses that fail the format check are not
        // saved for the entity.
        if (validarListaDeEmail(lista)) {
            gravarEmailsEntidade(lista);
            // Success is told only when every notice reached the outbox; a failure was
            // already told by notificar.
            if (notificar(lista))
                ui::MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), ui::MsgDlgType::Warning, ui::mbOK);
        }
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    Close();
}

void TF_Notify::postaDestinatario() {
    // The cell editor's text is first handed to the table, and only then can the row be posted. In
    // the other order the last typed value would stay behind in the editor.
    grdDestinatarios->CommitEdit();
    if (mtDestinatarios.State() != db::DataSetState::Browse) mtDestinatarios.Post();
}

bool TF_Notify::existeDestinatarioSelecionado() {
    const db::Bookmark marca = mtDestinatarios.GetBookmark();
    bool marcado = false;
    // The scan stops soon after the first ticked row. It moves the cursor, hence the bookmark
    // around it.
    for (mtDestinatarios.First(); !mtDestinatarios.Eof() && !marcado; mtDestinatarios.Next())
        marcado = mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1;
    if (mtDestinatarios.BookmarkValid(marca)) mtDestinatarios.GotoBookmark(marca);
    return marcado;
}

void TF_Notify::marcaTodos(int modo) {
    // A half-edited row is settled first, because the loop puts each row into edit itself.
    postaDestinatario();
    for (mtDestinatarios.First(); !mtDestinatarios.Eof(); mtDestinatarios.Next()) {
        const int atual = mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).AsInteger();
        mtDestinatarios.Edit();
        // A negative mode inverts the row, so 1 becomes 0 and anything else becomes 1. Modes 0 and
        // 1 are written as they are.
        mtDestinatarios.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(modo < 0 ? (atual == 1 ? 0 : 1) : modo);
        // The field's OnChange usually posts the row as soon as the value changes, so posting
        // again is limited to a row that is still being edited.
        if (mtDestinatarios.State() != db::DataSetState::Browse) mtDestinatarios.Post();
    }
    mtDestinatarios.First();
}

void TF_Notify::b_SelecionarTodosClick(ui::TObject*) { marcaTodos(1); }
void TF_Notify::b_DesmarcarTodosClick(ui::TObject*) { marcaTodos(0); }
void TF_Notify::b_InverterSelecaoClick(ui::TObject*) { marcaTodos(-1); }

void TF_Notify::btnAnexarArquivoClick(ui::TObject*) {
    ui::FileDialogOptions opcoes;
    opcoes.filter = QStringLiteral("*.*|*.*");
    const QString caminho = ui::OpenFileDialog(opcoes);
    // An empty path means that the dialog was cancelled.
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.caminhoArquivo = caminho;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // Zero ties the file to no entity, so it goes with all the selected recipients.
    anexo.idEntidade = 0;
    adicionarAnexo(anexo, 0);
}

void TF_Notify::btnRemoverAnexoClick(ui::TObject*) {
    const int linha = lvAnexos->currentRow();
    // With no current row the index is -1, and there is nothing to remove.
    if (linha < 0 || linha >= lvAnexos->RowCount()) return;
    // The name is read from the cell before the row disappears. List and grid are changed together
    // so that they keep showing the same files.
    removerAnexo(lvAnexos->Cell(0, linha));
    lvAnexos->removeRow(linha);
}

void TF_Notify::btnEmailDestinatarioClick(ui::TObject*) {
    postaDestinatario();
    if (mtDestinatarios.IsEmpty()) return;
    // The search dialog takes statement text: only the row's code, written as a number,
    // and the fixed type codes go into it.
    const qint64 cliente = static_cast<qint64>(mtDestinatarios.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    const QString tipo = TipoEmailProcesso(idProcesso);
    QString sql = QStringLiteral("SELECT EM.EMAIL \"Email\", ") + QString::fromUtf8(sqlTipoEmailNotify) +
                  QStringLiteral(" \"Tipo de Email\" FROM ORBEX_VEN.ENTIDADE_EMAIL EM"
                                 " JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = EM.ID_ENTIDADE"
                                 " WHERE E.CODIGO_ENTIDADE = ") +
                  QString::number(cliente);
    // Leaves out the type the grid already filled in: for process 1 the picker offers everything
    // except "FI" addresses. A null type counts as personal.
    if (!tipo.isEmpty()) sql += QStringLiteral(" AND NVL(EM.TIPO_MAIL, 'PE') <> '") + tipo + QStringLiteral("'");
    const QVariant email = F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    // A null result means that nothing was chosen, and the row is left untouched.
    if (email.isNull()) return;
    mtDestinatarios.Edit();
    db::Field& campo = mtDestinatarios.FieldByName(QStringLiteral("EMAIL"));
    const QString atual = campo.AsString();
    // The chosen address is added after the existing ones, with ";" between them, and an empty
    // field takes it alone.
    campo.SetAsString(atual.trimmed().isEmpty() ? email.toString() : atual + QStringLiteral(";") + email.toString());
    mtDestinatarios.Post();
}

void TF_Notify::btnLocalizarAssuntoClick(ui::TObject*) {
    // Converted to an integer because it is placed in the statement text, so only digits, with a
    // sign at most, can enter it.
    const QString processo = QString::number(static_cast<qint64>(idProcesso));
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\" FROM ORBEX.AUTO_TEXTO"
                       " WHERE ID_PROCESSO_NOTIFICACAO = ") +
            processo,
        1, 2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    const QString doProcesso = QStringLiteral("ID_PROCESSO_NOTIFICACAO = ") + processo;
    // The chosen subject replaces the one in the edit, whereas the text below is added to the
    // message as a new line and keeps what was already typed.
    edtAssunto->SetText(
        textoNotify(BuscaCampo(QStringLiteral("ORBEX.AUTO_TEXTO"), QStringLiteral("ASSUNTO"), QStringLiteral("ID_AUTO_TEXTO"), doProcesso, codigo)));
    meMensagens->AddLine(
        textoNotify(BuscaCampo(QStringLiteral("ORBEX.AUTO_TEXTO"), QStringLiteral("MENSAGEM"), QStringLiteral("ID_AUTO_TEXTO"), doProcesso, codigo)));
}

void TF_Notify::lvAnexosDblClick(ui::TObject*) {
    const int linha = lvAnexos->currentRow();
    if (linha < 0 || linha >= lvAnexos->RowCount()) return;
    const QString nome = lvAnexos->Cell(0, linha);
    for (const auto& [existente, anexo] : listaAnexos)
        if (existente.compare(nome, Qt::CaseInsensitive) == 0) {
            // Opens the file at the path it was attached from. The composer holds only that path,
            // and the contents are read when the notice is sent.
            AbreArquivo(textoNotify(anexo->caminhoArquivo));
            return;
        }
}
