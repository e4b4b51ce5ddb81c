# The VisiLog route-planning service (module U_RoterizacaoVisilogWS): the routes of an
# order batch by status, route code and date or period, and the deletion of a batch's
# orders with a justification; every call carries the authentication text first. No
# records: every parameter and result is a text; the result is the wrapper's first child.

import Transporte

service VisiLog_Rotas_PRO_WSSoap document namespace=Servico action=+%operationName% charset=utf-8 endpoint=ORBEX_WS_VISILOG_URL,ws/visilog_url elements=no result=none

operation getRotas: SeacAut string; Lote string; status string; codRota string; date string -> string
operation deletePedidosLote: SeacAut string; Lote string; Justificativa string -> string
operation getRotasPer: SeacAut string; Lote string; status string; codRota string; dateI string; dateF string -> string
