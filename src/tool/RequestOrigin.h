#ifndef REQUESTORIGIN_H
#define REQUESTORIGIN_H

// Whether a request to one of the printer's servers was sent by a page of
// another site. A browser names the site of the page that sends a request
// in its Origin header (on every cross-site request and on its own site's
// POSTs); slicers and scripts send none. Neither server carries out what a
// page of another site sends, so a web page a user on the local network
// opens cannot drive the printer through the browser: the local API has no
// login, and the console's session cookie would go along with such a request.
class RequestOrigin
{
public:
    // True when `origin` is given and names another host or port than the
    // request's `host` header; "null" (a sandboxed page, a local file) and
    // an origin or host that cannot be read count as another site. Host
    // names compare without regard to case and the scheme is not compared;
    // a port left out means the scheme's own (80, 443) for the origin and
    // `defaultPort` (the server's scheme's) for the host. Without `origin`
    // the request is no browser's cross-site one: false.
    static bool isForeign(const char *origin, const char *host, int defaultPort);

private:
    RequestOrigin() = delete;
};

#endif
