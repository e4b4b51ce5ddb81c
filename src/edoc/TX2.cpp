#include "src/edoc/TX2.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

#include <QSettings>

namespace edoc {

void escreverTags(QStringList& TX2, const db::DataSet& Query) {
    // The last column is the row's key: the manager must never receive it as a field.
    const int campos = Query.FieldCount() - 1;
    for (int i = 0; i < campos; ++i) {
        const db::Field& campo = Query.Fields(i);
        if (campo.IsNull()) continue;
        // Most values are one line: joining lines is only needed where there are several.
        const QString valor = campo.AsString();
        const bool linhas = valor.contains(QLatin1Char('\n')) || valor.contains(QLatin1Char('\r'));
        TX2 << campo.ServerName() + QLatin1Char('=') + (linhas ? TextoEmLinha(valor) : valor.trimmed());
    }
}

QString tagsLetraAmbiente(const QString& rotulo) {
    const QString texto = rotulo.trimmed();
    return texto.isEmpty() ? QStringLiteral("P") : texto.left(1).toUpper();
}

const QDateTime tagsNuncaVigente(QDate(2021, 1, 1), QTime(0, 0));

int tagsIndiceIntermediador(const QStringList& TX2) {
    for (int i = 0; i < TX2.size(); ++i)
        if (TX2[i].startsWith(QStringLiteral("indIntermed_B25c="), Qt::CaseInsensitive)) return i;
    return -1;
}

bool tagsCodigoMeioPagamentoNovo(const QString& tpag) {
    return tpag == u"16" || tpag == u"17" || tpag == u"18" || tpag == u"19";
}

QString hashResponsavelTecnico(qint64 empresa, const QString& chave) {
    const QString variavel = QStringLiteral("ORBEX_CSRT_") + QString::number(empresa);
    QString csrt = qEnvironmentVariable(variavel.toLatin1().constData()).trimmed();
    if (csrt.isEmpty()) {
        const QSettings configuracao(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
        csrt = configuracao.value(QStringLiteral("csrt/empresa_") + QString::number(empresa)).toString().trimmed();
    }
    if (csrt.isEmpty() || chave.isEmpty()) return {};
    QByteArray digest;
    SHA1Texto(csrt + chave, digest);
    return QString::fromLatin1(digest.toBase64());
}

}  // namespace edoc
