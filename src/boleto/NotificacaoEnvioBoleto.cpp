#include "src/boleto/NotificacaoEnvioBoleto.h"

#include <stdexcept>

bool AvisoNotificacaoExibido = false;

bool GerarNotificacaoEnvioBoleto(QWidget*, double, const QString&, bool, const std::function<QString(double)>&) {
    throw std::logic_error("GerarNotificacaoEnvioBoleto: ainda não construído");
}
