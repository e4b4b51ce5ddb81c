#include "src/receivables/InstrucaoCobranca.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/receivables/InstrucaoCobrancaRegras.h"

namespace receivables {

InstrucaoCobranca LeInstrucaoCobranca(const QVariant& codigo, bool soVisiveisTitulo) {
    InstrucaoCobranca r;
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return r;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG #4052*/ IC.DESCRICAO, IC.CAMPO_MODIFICACAO, IC.TIPO_COMPLEMENTO, NVL(IC.COMPLEMENTO, 0) COMPLEMENTO,"),
        QStringLiteral("       NVL(IC.GERA_REMESSA, 0) GERA_REMESSA, NVL(IC.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,"),
        QStringLiteral("       NVL(IC.ATUALIZA_TITULO, 0) ATUALIZA_TITULO,"),
        QStringLiteral("       ORBEX_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"),
        QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_COBRANCA IC"),
        QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
        QStringLiteral("   AND (:SO_VISIVEIS = 0 OR IC.VISIVEL_TITULO_RECEBER = 1)"),
    };
    bool ok = false;
    const double numero = codigo.toString().trimmed().toDouble(&ok);
    if (!ok) return r;
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(numero);
    q.ParamByName(QStringLiteral("SO_VISIVEIS")).SetAsInteger(soVisiveisTitulo ? 1 : 0);
    q.Open();
    if (q.IsEmpty()) return r;
    r.existe = true;
    r.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    r.campoModificacao = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    r.tipoComplemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    r.complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger();
    r.geraRemessa = q.FieldByName(QStringLiteral("GERA_REMESSA")).AsInteger();
    r.necessitaAprovacao = q.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger();
    r.atualizaTitulo = q.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger();
    r.permissao = q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger();
    return r;
}

bool VerificaPermissaoInstrucao(const InstrucaoCobranca& instrucao) {
    if (instrucao.permissao != 0) return true;
    ui::MessageDlg(MensagemSemPermissaoInstrucao(UsuarioBanco(), instrucao.descricao), ui::MsgDlgType::Information, ui::mbOK);
    return false;
}

void AplicaRegrasComplemento(ui::TDBEdit& edit, db::Field& complemento, const InstrucaoCobranca& instrucao) {
    edit.SetEditMask(QString());
    if (instrucao.complemento == 1) {
        edit.SetEnabled(true);
        edit.SetReadOnly(false);
        if (instrucao.tipoComplemento == kComplementoData) {
            edit.SetEditMask(QStringLiteral("99/99/0000"));
        } else if (instrucao.tipoComplemento == kComplementoNenhum) {
            complemento.SetAsString(QStringLiteral("."));
            edit.SetReadOnly(true);
        }
    } else {
        complemento.SetAsString(QStringLiteral("."));
        edit.SetEnabled(false);
    }
    edit.SetColor(edit.Enabled() ? ui::clWindow : ui::clMenu);
}

}  // namespace receivables
