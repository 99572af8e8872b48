/*
 * Declares runCommand, which runs one command taken from Words on a Session.
 */
#pragma once

namespace umber::playtest {

class Session;
class Words;

void runCommand(Session& session, Words& words);

}  // namespace umber::playtest
