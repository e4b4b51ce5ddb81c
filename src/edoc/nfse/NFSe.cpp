// The console's NFS-e: the entry of the manual outgoing invoice, the list and its
// selection, the TX2 of one NFS-e in the generic and in the Birigui layout, the send
// with the manager's reply lines (an RPS it already holds, a handle that needs the
// city hall's key), the resolve, the consults, the situations a reply writes, the
// discard and the e-mails. A note goes D (typing) -> P (in a batch) -> A, G or C.

#include "src/edoc/U_eDoc.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/TX2.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/nfse/TagsNFSeSql.h"
#include "src/edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The fields an NFS-e consult asks for, in the order the manager answers them.
const QStringList kCamposConsultaNFSe = {
    QStringLiteral("nprotocolo"), QStringLiteral("idintegracao"), QStringLiteral("motivo"),
    QStringLiteral("situacao"),   QStringLiteral("envemail"),     QStringLiteral("email"),
    QStringLiteral("dtCancelamento"), QStringLiteral("dtAutorizacao"), QStringLiteral("nrps"),
    QStringLiteral("serie"),      QStringLiteral("nprotcanc"),
};

QStringList linhasDoRetorno(const QString& retorno) {
    QStringList linhas;
    for (const QString& linha : QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        if (!linha.trimmed().isEmpty()) linhas << linha;
    return linhas;
}

// The text between `abre` and the next ")" of a line; empty when it is not there.
QString entre(const QString& linha, const QString& abre) {
    const qsizetype inicio = linha.indexOf(abre, 0, Qt::CaseInsensitive);
    if (inicio < 0) return {};
    const qsizetype de = inicio + abre.size();
    const qsizetype fim = linha.indexOf(u')', de);
    return fim < 0 ? linha.mid(de) : linha.mid(de, fim - de);
}

[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }


}  // namespace

// ---- The tab, its list and its queries -------------------------------------------------------

void TF_eDoc::criaNFSe() {
    Q_NFSe.Name = QStringLiteral("Q_NFSe");
    Q_NFSe.CachedUpdates = true;
    Q_NFSe.SQL = tagsnfse::lista();
    Q_NFSe.AfterOpen = [this](db::DataSet& d) { Q_NFSeAfterOpen(d); };
    Q_DadosImpressaoNFSe.Name = QStringLiteral("Q_DadosImpressaoNFSe");
    Q_DadosImpressaoNFSe.SQL = tagsnfse::dadosImpressao();
    Q_TagsNFSe.Name = QStringLiteral("Q_TagsNFSe");
    Q_TagsNFSe.SQL = tagsnfse::tagsGenerico();
    Q_TagsNFSeBirigui.Name = QStringLiteral("Q_TagsNFSeBirigui");
    Q_TagsNFSeBirigui.SQL = tagsnfse::tagsBirigui();
    Q_FaturaNFSe.Name = QStringLiteral("Q_FaturaNFSe");
    Q_FaturaNFSe.SQL = tagsnfse::faturas();
    Q_ItensNFSeBirigui.Name = QStringLiteral("Q_ItensNFSeBirigui");
    Q_ItensNFSeBirigui.SQL = tagsnfse::itensBirigui();

    DBTVNFSe = new ui::TDBGrid(TabSheetNFSe, QStringLiteral("DBTVNFSe"));
    DBTVNFSe->SetAlign(ui::alClient);
    DBTVNFSe->SetDataSource(&DS_NFSe);
    DBTVNFSe->AddColumn(QStringLiteral("SEL"), QString(), 24)->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"ESPECIE", "Esp", 40},           {"SERIE", "Série", 40},
        {"NUMERO_DOCUMENTO", "Documento", 80}, {"SITUACAO_NOTA", "Situação", 110},
        {"MODO", "Modo", 80},              {"CODIGO_ENTIDADE_DEST", "Destinatário", 80},
        {"NOME_DEST", "Razão Social", 220}, {"DATA_EMISSAO", "Emissão", 120},
        {"VALOR_TOTAL", "Valor Total", 90}, {"USUARIO_CRIACAO", "Usuário Criação", 110},
        {"CHAVE_ACESSO", "Chave Acesso", 280}, {"ID_NOTA_FISCAL", "ID", 60},
    };
    for (const auto& c : colunas)
        DBTVNFSe->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetReadOnly(true);
    if (ui::TColumn* id = DBTVNFSe->ColumnByField(QStringLiteral("ID_NOTA_FISCAL"))) id->SetVisible(false);

    // The actions of the NFS-e row: printing runs in the NF-e branch, which asks for
    // the NFS-e print while this tab is there; the XML export shares the NF-e road,
    // whose request switches to the NFS-e one.
    AcoesFamilia& nfse = acoesFamilia[static_cast<int>(Familia::NFSe)];
    nfse.preview = [this] { previewNFSe(); };
    nfse.reenviarEmail = [this] { gerenciaReenvioemailsNFSe(selecionarNFSe()); };
}

void TF_eDoc::Q_NFSeAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
    for (const char* campo : {"NUMERO_DOCUMENTO", "ID_NOTA_FISCAL", "CODIGO_ENTIDADE_DEST"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("0");
}

bool TF_eDoc::nfseAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }

QString TF_eDoc::cidadeNFSe() const {
    return Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed() : QString();
}

bool TF_eDoc::layoutBirigui() const { return cidadeNFSe().toUpper() == u"BIRIGUI"; }

// ---- Entry --------------------------------------------------------------------------------

void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
    // 1.
    for (ui::TTabSheet* folha : {TabSheetMDFe, TabSheetCTe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
        folha->SetTabVisible(false);
    TabSheetNFSe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFSe);
    btnExportaRomaneioExcel->SetVisible(false);
    btnComprovante->SetVisible(false);
    btnObservacoesRomaneio->SetVisible(false);
    btnObservacoesOrdemCompra->SetVisible(false);
    // 2.
    Q_NFSe.Close();
    Q_NFSe.ParamByName(QStringLiteral("chave")).SetAsInteger(id_nota_fiscal);
    Q_NFSe.Open();
    Panel4->SetVisible(true);
    // 3.
    if (Q_NFSe.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return;
    }
    // 4.
    carregarParametrosEdoc(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    // 5.
    abrirParametros(Q_ParametrosVendas);
    if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        Panel1->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(607 - Panel1->Height());
        BtnCancelaFormulario->SetEnabled(false);
    } else {
        Panel1->SetVisible(true);
        Pnl_Impressao->SetVisible(false);
        SetHeight(600);
    }
    // 6.
    ShowModal();
}

db::Query& TF_eDoc::selecionarNFSe() {
    LimpaClausulaIn(1);
    if (Q_NFSe.Active()) {
        Q_NFSe.DisableControls();
        const db::Bookmark marca = Q_NFSe.GetBookmark();
        for (Q_NFSe.First(); !Q_NFSe.Eof(); Q_NFSe.Next())
            if (Q_NFSe.FieldByName(QStringLiteral("SEL")).AsString() == u"1")
                InsereClausulaIn(1, Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        if (Q_NFSe.BookmarkValid(marca)) Q_NFSe.GotoBookmark(marca);
        Q_NFSe.EnableControls();
    }
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.Open();
    return Q_NFeSelecionada;
}

// ---- Send ---------------------------------------------------------------------------------

void TF_eDoc::gerenciaEnvioNFSe(db::Query& notas) {
    // 1.
    if (!validarSelecaoNFe(QStringLiteral("E"))) return;
    try {
        // 2.
        if (!notas.IsEmpty()) prepararStatusNFSe();
        // 3.
        RichProgresso->Clear();
        enviarNFSe(notas);
        exibirLog({}, ui::clBlack);
        gerarBoletosAposEnvio(notas);
        reselecionarNotas(notas);
    } catch (const db::EAbort&) {
        reselecionarNotas(notas);
    } catch (const std::exception& e) {
        // 4.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::prepararStatusNFSe() {
    if (!btnAtualizaStatus->isEnabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        TimerAtualizaStatus.SetEnabled(true);
        verificarCertificadoVencido(QString());
        lblAmbiente->SetCaption(QStringLiteral("Produção"));
        comboModo->SetItemIndex(0);
        comboModo->SetEnabled(false);
        GroupBoxMotivoContingencia->SetVisible(false);
        lblSefaz->SetCaption(QStringLiteral("-"));
        lblScan->SetCaption(QStringLiteral("-"));
        TimerStandBy.SetEnabled(false);
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

void TF_eDoc::enviarNFSe(db::Query& notas) {
    // 1. and 2.
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), ui::clBlack);
    QStringList lote{QStringLiteral("formato=tx2")};
    if (!layoutBirigui()) lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidadeNFSe();
    // 3. Each note is taken from typing in one statement: a note another workstation
    // sent since the selection was checked is refused, never sent twice.
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString numero = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        reservarNFeParaEnvio(id, numero);
        atualizarNumeracaoNota(notas);
        TNFe nota;
        nota.id_nota = static_cast<int>(id);
        gerarNFSe(nota);
        lote << nota.NFe;
        exibirLog(QStringLiteral("NFSe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                      QStringLiteral(" adicionada ao lote."),
                  ui::clBlack);
    }
    // 4.
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), ui::clBlack);
    const QString resposta =
        IdHTTP1.PostCampos(edoc::endpoint::envia(edoc::endpoint::nfse), {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}});
    const QString d = delimitador();
    // 5.
    for (QString linha : linhasDoRetorno(resposta)) {
        try {
            if (linha.contains(QStringLiteral("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                // 5.1 The manager already holds the RPS: its state is consulted.
                QString consulta;
                consultarNFSeExistente(linha, consulta);
                linha = consulta;
            } else {
                // 5.2
                const qsizetype fim = d.isEmpty() ? -1 : linha.indexOf(d);
                const QString handle = (fim < 0 ? linha : linha.left(fim)).trimmed();
                if (handle.isEmpty()) break;
                edoc::validaException(linha, d);
                // The key is asked for the RPS of this very line, never another one.
                QString consulta;
                consultarNFSePorHandle(handle, consulta);
                edoc::validaException(consulta, d);
                edoc::TRetornoManager daLinha;
                lerRetornoNFSe(linhasDoRetorno(consulta).value(0), daLinha);
                QString rps = daLinha.numero_documento.trimmed();
                if (rps.isEmpty() && daLinha.id_documento > 0 &&
                    notas.Locate(QStringLiteral("ID_NOTA_FISCAL"), daLinha.id_documento))
                    rps = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                auto* chave = ui::Create<TF_eDocSetaChaveNFSe>(this);
                try {
                    chave->edNFSe->SetText(rps);
                    chave->ShowModal();
                } catch (...) {
                    chave->Free();
                    throw;
                }
                chave->Free();
                IdHTTP1.PostCampos(edoc::endpoint::resolve(edoc::endpoint::nfse),
                                   {{QStringLiteral("NomeCidade"), layoutBirigui() ? QStringLiteral("BiriguiSP") : cidadeNFSe()},
                                    {QStringLiteral("Handle"), handle}});
                consultarNFSePorHandle(handle, consulta);
                linha = linhasDoRetorno(consulta).value(0);
            }
            // 5.3
            edoc::validaException(linha, d);
            edoc::TRetornoManager retorno;
            lerRetornoNFSe(linha, retorno);
            atualizarSituacaoNFSe(retorno);
            exibirRetornoNota(retorno, QStringLiteral("NFS-e"));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), ui::clRed);
            reselecionarNotas(notas);
        }
    }
}

// ---- The TX2 of one NFS-e -------------------------------------------------------------------

void TF_eDoc::gerarNFSe(TNFe& rNFe) {
    rNFe.NFe.clear();
    rNFe.NFe << QStringLiteral("INCLUIRRPS");
    Q_DadosImpressaoNFSe.Close();
    Q_DadosImpressaoNFSe.ParamByName(QStringLiteral("id_nota")).SetAsInteger(rNFe.id_nota);
    Q_DadosImpressaoNFSe.Open();
    const db::Field& dados = Q_DadosImpressaoNFSe.FieldByName(QStringLiteral("DADOSIMPRESSAO"));
    if (!layoutBirigui()) {
        Q_TagsNFSe.Close();
        Q_TagsNFSe.ParamByName(QStringLiteral("id_nota")).SetAsInteger(rNFe.id_nota);
        Q_TagsNFSe.ParamByName(QStringLiteral("dados_impressao")).SetAsString(dados.IsNull() ? QStringLiteral(" ") : dados.AsString());
        Q_TagsNFSe.Open();
        if (!Q_TagsNFSe.IsEmpty()) edoc::escreverTags(rNFe.NFe, Q_TagsNFSe);
        incluirImpressoraNFSe(rNFe);
        incluirEmailTX2NFSe(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");
    } else {
        Q_TagsNFSeBirigui.Close();
        Q_TagsNFSeBirigui.ParamByName(QStringLiteral("id_nota")).SetAsInteger(rNFe.id_nota);
        if (dados.IsNull())
            Q_TagsNFSeBirigui.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).Clear();
        else
            Q_TagsNFSeBirigui.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).SetAsString(dados.AsString());
        Q_TagsNFSeBirigui.Open();
        if (!Q_TagsNFSeBirigui.IsEmpty()) edoc::escreverTags(rNFe.NFe, Q_TagsNFSeBirigui);
        incluirImpressoraNFSe(rNFe);
        rNFe.NFe << QStringLiteral("SALVARRPS");
        Q_FaturaNFSe.Close();
        Q_FaturaNFSe.ParamByName(QStringLiteral("id_nota")).SetAsInteger(rNFe.id_nota);
        Q_FaturaNFSe.Open();
        if (!Q_FaturaNFSe.IsEmpty() && Q_FaturaNFSe.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 1)
            for (Q_FaturaNFSe.First(); !Q_FaturaNFSe.Eof(); Q_FaturaNFSe.Next())
                rNFe.NFe << QStringLiteral("INCLUIRFATURA")
                         << QStringLiteral("NumFatura=") + Q_FaturaNFSe.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                         << QStringLiteral("VencimentoFatura=") + Q_FaturaNFSe.FieldByName(QStringLiteral("VENCIMENTO")).AsString()
                         << QStringLiteral("ValorFatura=") + Q_FaturaNFSe.FieldByName(QStringLiteral("VALOR")).AsString()
                         << QStringLiteral("SALVARFATURA");
        Q_ItensNFSeBirigui.Close();
        Q_ItensNFSeBirigui.ParamByName(QStringLiteral("id_nota")).SetAsInteger(rNFe.id_nota);
        Q_ItensNFSeBirigui.Open();
        for (Q_ItensNFSeBirigui.First(); !Q_ItensNFSeBirigui.Eof(); Q_ItensNFSeBirigui.Next()) {
            rNFe.NFe << QStringLiteral("INCLUIRSERVICO");
            edoc::escreverTags(rNFe.NFe, Q_ItensNFSeBirigui);
            rNFe.NFe << QStringLiteral("SALVARSERVICO");
        }
        incluirEmailTX2NFSe(rNFe);
    }
    gravarTX2NFe(rNFe.id_nota, rNFe.NFe);
}

void TF_eDoc::incluirImpressoraNFSe(TNFe& rNFe) {
    const QString impressora = impressoraEdocTX2();
    if (!impressora.isEmpty()) rNFe.NFe << QStringLiteral("IMPRESSORA=") + impressora;
}

void TF_eDoc::incluirEmailTX2NFSe(TNFe& rNFe) {
    QString destinatarios, numero, transportadoras;
    buscarEmailsNota(rNFe.id_nota, destinatarios, numero, transportadoras);
    destinatarios.replace(u',', u';');
    transportadoras.replace(u',', u';');
    const bool temDestinatario = !destinatarios.trimmed().isEmpty();
    const bool temTransportadora = !transportadoras.trimmed().isEmpty();
    if (!temDestinatario && !temTransportadora) return;
    if (temDestinatario) {
        rNFe.NFe << QStringLiteral("EmailDestinatario=") + destinatarios;
        if (temTransportadora) rNFe.NFe << QStringLiteral("EmailCCo=") + transportadoras;
    } else {
        rNFe.NFe << QStringLiteral("EmailDestinatario=") + transportadoras;
    }
    rNFe.NFe << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero
             << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

// ---- Resolve ------------------------------------------------------------------------------

void TF_eDoc::gerenciaResolucaoNFSe(db::Query& notas) {
    if (!validarSelecaoNFe(QStringLiteral("R"))) return;
    try {
        if (!notas.IsEmpty()) prepararStatusNFSe();
        RichProgresso->Clear();
        resolverNFSe(notas);
        exibirLog({}, ui::clBlack);
        reselecionarNotas(notas);
    } catch (const db::EAbort&) {
        reselecionarNotas(notas);
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::resolverNFSe(db::Query& notas) {
    exibirLog(QStringLiteral("Resolvendo..."), ui::clBlack);
    const QString cnpj = Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString();
    for (notas.First(); !notas.Eof(); notas.Next()) {
        try {
            const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            exibirLog(QStringLiteral("NFSe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), ui::clBlack);
            exibirLog(QStringLiteral("Consultando primeira tentativa..."), ui::clBlack);
            QString consulta;
            consultarNFSePorIntegracao(QString::number(id, 'f', 0), consulta);
            edoc::validaException(consulta, delimitador());
            if (!nfseLocalizada(consulta)) {
                exibirLog(QStringLiteral("  NFSe não localizada..."), ui::clBlack);
                exibirLog(QStringLiteral("Consultando segunda tentativa......"), ui::clBlack);
                consultarNFSePorRps(cnpj, notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                    notas.FieldByName(QStringLiteral("SERIE")).AsString(), consulta);
                edoc::validaException(consulta, delimitador());
            }
            if (nfseLocalizada(consulta)) {
                exibirLog(QStringLiteral("Resolvendo NFSe..."), ui::clBlack);
                edoc::TRetornoManager retorno;
                lerRetornoNFSe(linhasDoRetorno(consulta).value(0), retorno);
                atualizarSituacaoNFSe(retorno);
                exibirRetornoNota(retorno, QStringLiteral("NFS-e"));
            } else {
                setarNFeDigitacao(id);
                exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), ui::clBlack);
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), ui::clRed);
            reselecionarNotas(notas);
        }
    }
}

// ---- Consults and the reply ------------------------------------------------------------------

void TF_eDoc::consultarNFSePorIntegracao(const QString& id, QString& retorno) {
    retorno = IdHTTP1.Get(edoc::endpoint::consultaNFSeIntegracao(id));
}

void TF_eDoc::consultarNFSePorHandle(const QString& handle, QString& retorno) {
    retorno = IdHTTP1.Get(edoc::endpoint::consultaNFSeHandle(handle));
}

void TF_eDoc::consultarNFSePorRps(const QString& cnpj, const QString& rps, const QString& serie, QString& retorno) {
    retorno = IdHTTP1.Get(edoc::endpoint::consultaNFSeCnpj(cnpj + QStringLiteral(" and nrps=") + rps +
                                                            QStringLiteral(" and serie=") + serie));
}

void TF_eDoc::consultarNFSeExistente(const QString& linha, QString& retorno) {
    consultarNFSePorRps(Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString(), entre(linha, QStringLiteral("rps(")),
                        entre(linha, QStringLiteral("série(")), retorno);
}

bool TF_eDoc::nfseLocalizada(const QString& retorno) const {
    return !retorno.toUpper().contains(QStringLiteral("NENHUM")) && !retorno.trimmed().isEmpty();
}

void TF_eDoc::buscarHandleNFSe(double id_integracao, QString& handle) {
    const QString cnpj = Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString();
    const QString id = QString::number(id_integracao, 'f', 0);
    const QString resposta = IdHTTP1.Get(edoc::endpoint::handleNFSe(cnpj + QStringLiteral(" and idintegracao=") + id));
    if (resposta.toUpper().contains(QStringLiteral("NENHUM")))
        falha(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + QStringLiteral("Código Integração: ") + id);
    edoc::validaException(resposta, delimitador());
    handle = resposta.trimmed();
}

void TF_eDoc::lerRetornoNFSe(const QString& linha, edoc::TRetornoManager& retorno) {
    // The NFS-e consult asks for no return code: the line gets an empty one in its place
    // so that the reply parser reads every later field where it expects it.
    const QString d = delimitador();
    QString comCodigo = linha;
    if (!d.isEmpty()) {
        const qsizetype primeiro = comCodigo.indexOf(d);
        const qsizetype segundo = primeiro < 0 ? -1 : comCodigo.indexOf(d, primeiro + d.size());
        if (segundo >= 0) comCodigo.insert(segundo, d);
    }
    edoc::lerRetornoManager(comCodigo, retorno, 0, d, edoc::ContextoRetorno::NFSe, edoc::buscarDescricaoSituacao);
    if (!retorno.chaveAcesso.trimmed().isEmpty()) retorno.id_documento = retorno.chaveAcesso.trimmed().toDouble();
    const QString palavra = retorno.situacao.toUpper();
    if (palavra == u"REGISTRADA" || palavra == u"PENDENTE") retorno.situacao = QStringLiteral("D");
    if (retorno.descricaoRetorno.isEmpty()) retorno.descricaoRetorno = retorno.descricaoSituacao;
}

void TF_eDoc::atualizarSituacaoNFSe(edoc::TRetornoManager& retorno) {
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == u"A") {
        setarNFeAutorizada(retorno);
    } else if (s == u"G") {
        setarNFeDenegada(id);
    } else if (s == u"C") {
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento);
    } else if (s == u"P") {
        setarNFeProcessamento(id);
    } else if (s == u"D") {
        descartarNFSe(id);
        setarNFeDigitacao(id);
    }
}

void TF_eDoc::descartarNFSe(double id_integracao) {
    try {
        QString handle;
        buscarHandleNFSe(id_integracao, handle);
        edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::descarta(edoc::endpoint::nfse),
                                                 {{QStringLiteral("NomeCidade"), layoutBirigui() ? QStringLiteral("Birigui")
                                                                                                 : cidadeNFSe()},
                                                  {QStringLiteral("handle"), handle}}),
                              delimitador());
    } catch (const std::exception& e) {
        falha(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
}

// ---- E-mail -------------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoReenviarEmailNFSe(db::DataSet& query) {
    recusarNaoAutorizadas(query, QStringLiteral("Para a(s) NFSe(s) "),
                          QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                         "e-mail de NFSes Autorizadas ou Canceladas! "),
                          QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioemailsNFSe(db::DataSet& query) {
    try {
        query.First();
        verificaSelecaoReenviarEmailNFSe(query);
        if (ui::MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
            ui::mrYes) {
            habilitaBotoes(true, false);
            return;
        }
        RichProgresso->Clear();
        habilitaBotoes(false, false);
        gerenciaEnvioemailsNFSe(query);
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(db::DataSet& query) {
    habilitaBotoes(false, false);
    for (query.First(); !query.Eof(); query.Next())
        enviarEmailNFSe(query.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                        query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(),
                        query.FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                        query.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                        query.FieldByName(QStringLiteral("id_entidade_Dest")).AsFloat());
    habilitaBotoes(true, false);
}

void TF_eDoc::enviarEmailNFSe(const QString&, int id_integracao, const QString& nome, const QString& numero,
                              double id_entidade) {
    try {
        // 1. and 2.
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
        const QString texto =
            QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
        exibirLog(QStringLiteral("Configurando envio de email..."), ui::clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
        // 3.
        Q_email.Close();
        Q_email.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
        Q_email.Open();
        if (Q_email.IsEmpty()) {
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") +
                          numero,
                      ui::clRed);
            return;
        }
        // 4.
        for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
            QString handle;
            buscarHandleNFSe(id_integracao, handle);
            const std::vector<std::pair<QString, QString>> campos{
                {QStringLiteral("EmailTomador"), Q_email.FieldByName(QStringLiteral("EMAIL")).AsString()},
                {QStringLiteral("Handle"), handle},
                {QStringLiteral("CNPJ"), Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString()},
                {QStringLiteral("NomeCidade"), cidadeNFSe()},
                {QStringLiteral("Assunto"), assunto},
                {QStringLiteral("Texto"), texto},
                {QStringLiteral("EmailCCo"), QString()},
                {QStringLiteral("EmailCC"), QString()},
            };
            exibirLog(QStringLiteral("Enviando email..."), ui::clBlack);
            const QString retorno = IdHTTP1.PostTexto(edoc::endpoint::email(edoc::endpoint::nfse), campos);
            exibirLog(QStringLiteral("Recuperando retorno..."), ui::clBlack);
            edoc::validaException(retorno, delimitador());
            exibirLog(retorno + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, ui::clGreen);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5. The remaining addresses are not tried.
        habilitaBotoes(true, false);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// ---- Cancellation and XML export of one NFS-e ----------------------------------------------------

edoc::TRetornoManager TF_eDoc::cancelarNFSeManager(double id_nota) {
    exibirLog(QStringLiteral("Carregando dados Cancelamento..."), ui::clBlack);
    exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
    const QString id = QString::number(id_nota, 'f', 0);
    const QString resposta = IdHTTP1.PostCampos(
        edoc::endpoint::cancela(edoc::endpoint::nfse),
        {{QStringLiteral("NomeCidade"), cidadeNFSe()},
         {QStringLiteral("SerieRPS"), Q_cancelamento.FieldByName(QStringLiteral("SERIE")).AsString()},
         {QStringLiteral("NumRPS"), Q_cancelamento.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()},
         {QStringLiteral("IDIntegracao"), id},
         {QStringLiteral("CNPJ"), Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString()},
         {QStringLiteral("Grupo"), Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString()}});
    edoc::validaException(resposta, delimitador());
    // The cancellation holds only when the manager, asked afterwards, has the NFS-e
    // cancelled; any other state leaves the note in processing for the resolve.
    QString consulta;
    consultarNFSePorIntegracao(id, consulta);
    edoc::validaException(consulta, delimitador());
    edoc::TRetornoManager retorno;
    if (nfseLocalizada(consulta)) lerRetornoNFSe(linhasDoRetorno(consulta).value(0), retorno);
    retorno.id_documento = id_nota;
    vRetornoCancelamento = retorno.situacao == u"C"
                               ? QStringLiteral("Cancelamento de NFSe feito com sucesso!")
                               : QStringLiteral("Atenção! O Manager e-Doc não confirmou o cancelamento da NFSe ") +
                                     Q_cancelamento.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                                     QStringLiteral(": ela continua em processamento.");
    return retorno;
}

void TF_eDoc::exportarXmlNFSe(const QString& pasta, double id_nota) {
    // 1.
    exibirLog(QStringLiteral("Recuperando XML"), ui::clBlack);
    abrirCancelamento(id_nota);
    const QString emissao = Q_cancelamento.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    const QString numero = Q_cancelamento.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    // 2. The range is the note's own number; the city the company's.
    const QString cidade = layoutBirigui() ? QStringLiteral("BIRIGUI") : cidadeNFSe();
    const std::vector<std::pair<QString, QString>> campos{
        {QStringLiteral("DtInicial"), emissao},
        {QStringLiteral("DtFinal"), emissao},
        {QStringLiteral("NInicial"), numero},
        {QStringLiteral("NFinal"), numero},
        {QStringLiteral("Tipo"), QStringLiteral("EMISSAO")},
        {QStringLiteral("NomeCidade"), cidade},
        {QStringLiteral("URL"), QStringLiteral("1")},
        {QStringLiteral("CNPJ"), Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString()},
    };
    // 3.
    const QString endereco = IdHTTP1.PostTexto(edoc::endpoint::exportaXmlNFSe(), campos).trimmed();
    edoc::validaException(endereco, delimitador());
    // 4. and 5. The XML is kept as it was received.
    const QString baixado = edoc::BaixarArquivoManager(endereco, numero + QStringLiteral(".xml"), IdHTTP1);
    const QString destino = QDir(pasta).filePath(numero + QStringLiteral(".xml"));
    QFile::remove(destino);
    if (!QFile::copy(baixado, destino))
        falha(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    QFile::remove(baixado);
}
