/*
 * Turns a QNetworkReply error code into one or two sentences for the user, naming who could not be
 * reached. A proxy failure with a known proxy host gets its own wording, which tells what that
 * proxy did plus common advice. Every other code is grouped with related codes into one message.
 * The default case falls back to a general proxy message or a general server message.
 */
#include "net/http/ConnectionProblem.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ConnectionProblem", source);
}

bool isProxyError(int networkError)
{
    // Relies on QNetworkReply's proxy codes occupying the span from ProxyConnectionRefusedError to
    // UnknownProxyError.
    return networkError >= QNetworkReply::ProxyConnectionRefusedError &&
           networkError <= QNetworkReply::UnknownProxyError;
}

// What the named proxy did; the advice is the same for each.
QString proxyProblemText(int networkError, const QString& who, const QString& proxyHost)
{
    QString what;
    switch (networkError) {
    case QNetworkReply::ProxyConnectionRefusedError:
        what = text("The proxy server %1 refused the connection.").arg(proxyHost);
        break;
    case QNetworkReply::ProxyConnectionClosedError:
        what = text("The proxy server %1 dropped the connection before passing it on to %2.")
                   .arg(proxyHost, who);
        break;
    case QNetworkReply::ProxyNotFoundError:
        what = text("The proxy server %1 could not be found.").arg(proxyHost);
        break;
    case QNetworkReply::ProxyTimeoutError:
        what = text("The proxy server %1 did not answer in time.").arg(proxyHost);
        break;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        what = text("The proxy server %1 asked for a user name and password, or did not accept "
                    "the ones given.")
                   .arg(proxyHost);
        break;
    // Covers the remaining proxy codes in that span, such as UnknownProxyError.
    default:
        what = text("The proxy server %1 answered with an error instead of passing the "
                    "connection on to %2.")
                   .arg(proxyHost, who);
        break;
    }
    // Every proxy message ends with the same advice, joined after a single space.
    return what + QLatin1Char(' ') + text("Check the proxy settings, then try again.");
}

} // namespace

QString connectionProblemText(int networkError, const QString& who, const QString& proxyHost)
{
    // Both conditions are needed: a proxy code without a proxy host falls through to the general
    // wording below.
    if (!proxyHost.isEmpty() && isProxyError(networkError))
        return proxyProblemText(networkError, who, proxyHost);
    switch (networkError) {
    case QNetworkReply::NoError:
        // An empty string means no problem, so callers can test the result with isEmpty().
        return QString();
    case QNetworkReply::HostNotFoundError:
        return text("%1 could not be found (host not found). Check that this computer is "
                    "connected to the internet, then try again.")
            .arg(who);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return text("%1 could not be reached: there is no network connection. Check that this "
                    "computer is connected to the internet, then try again.")
            .arg(who);
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
        return text("%1 refused the connection or broke it off. Try again later.").arg(who);
    case QNetworkReply::TimeoutError:
    // A request's transfer time-out ends it as cancelled.
    case QNetworkReply::OperationCanceledError:
        return text("%1 did not answer in time. Check the internet connection, then try again.")
            .arg(who);
    case QNetworkReply::SslHandshakeFailedError:
        return text("%1 could not be reached over a secure connection. Check that this "
                    "computer's date and time are right, then try again.")
            .arg(who);
    case QNetworkReply::ProxyAuthenticationRequiredError:
        // Reached only when no proxy host was given, so this message cannot name the proxy.
        return text("The proxy server did not accept its user name and password. Check the "
                    "proxy settings.");
    default:
        // Other proxy codes reported without a proxy host get a general proxy message that names
        // no proxy.
        if (isProxyError(networkError))
            return text("The proxy server could not be reached. Check the proxy settings.");
        return text("%1 could not be reached. Try again later.").arg(who);
    }
}
