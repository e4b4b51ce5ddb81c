# The PamCard freight-payment service (module WS_PamCard): one generic transaction that
# sends a context and a list of key and value fields and receives a list of them. The
# namespace is the provider's (a setting without default: the installation gives it). The
# operation's element takes a prefix, so that arg0 and its members stay in no namespace;
# the fields travel inline, one element per field.

setting PamCard ORBEX_WS_PAMCARD_NAMESPACE ws/pamcard_namespace ""
namespace PamCard PamCard

service WSTransacional document namespace=PamCard action="" charset=none endpoint=ORBEX_WS_PAMCARD_URL,ws/pamcard_url elements=no result=none parameters=unqualified

contract requestTO (PamCard): context string, unqualified; fields responseTO, unqualified, unbounded
contract fieldTO (PamCard): key string, unqualified; value string, unqualified
list responseTO (PamCard): fieldTO item fields

operation execute: arg0 requestTO -> responseTO element return
