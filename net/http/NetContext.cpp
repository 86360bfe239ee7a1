/*
 * Keeps contexts in a chain through one file-wide pointer. Each new context becomes current and
 * remembers the one before it. A context given no access manager makes its own.
 */
#include "net/http/NetContext.h"

#include <QNetworkAccessManager>

namespace {
NetContext* g_current = nullptr;
}

NetContext::NetContext(QNetworkAccessManager* manager) : m_manager(manager), m_previous(g_current)
{
    if (!m_manager) {
        m_ownManager = std::make_unique<QNetworkAccessManager>();
        m_manager = m_ownManager.get();
    }
    g_current = this;
}

NetContext::~NetContext()
{
    if (g_current == this)
        g_current = m_previous;
}

NetContext* NetContext::current()
{
    return g_current;
}

MServiceEndpoints NetContext::currentEndpoints()
{
    return g_current ? g_current->endpoints() : MServiceEndpoints();
}
