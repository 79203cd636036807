#pragma once

namespace Standin {

class Server;

/// Makes a bare Server the whole stand-in.
void InstallFeatures(Server& server);

} // namespace Standin
