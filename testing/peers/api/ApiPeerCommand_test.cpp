// The program lumeva-api-peer: serves the client's own keys on the port it prints, with the
// sample players a new player picks its first guest from, stops on SIGINT and SIGTERM, and
// refuses bad arguments with status 2 and one line.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "system/Json.h"

#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/network/NetworkSecrets.h"
#include "ToolTest.h"

namespace {

// A running peer: its pid and the port it printed.
struct Running {
  pid_t pid = -1;
  // Stays 0 when the pipe could not be made or no number was read, so the tests assert a port
  // above 0 before they use the peer.
  int port = 0;
  // The read end of the program's stdout. It stays open until Stop, since a write to a pipe
  // without a reader would raise SIGPIPE in the program.
  FILE* out = nullptr;
};

// Forks the program with its stdout on a pipe and blocks until it prints its first line or ends,
// so the port is read without a guessed sleep.
Running Start(const std::string& args) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    // The shell splits args into words, so a value with a space would break apart. Its exec
    // replaces the shell by the program, so pid is the program's own and Stop signals it directly.
    execl("/bin/sh", "sh", "-c", ("exec " + std::string(LUMEVA_API_PEER_EXE) + " " + args + " 2>/dev/null").c_str(), nullptr);
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers the child
    // copied from the test process.
    _exit(127);
  }
  // If the parent kept this write end, fgets would wait forever on a program that ended without
  // printing.
  close(pipeFds[1]);
  Running r{pid, 0, fdopen(pipeFds[0], "r")};
  char line[64] = {};
  if (r.out && std::fgets(line, sizeof line, r.out)) r.port = std::atoi(line);
  return r;
}

int Stop(Running& r, int signal) {
  kill(r.pid, signal);
  int status = 0;
  // waitpid with WNOHANG answers 0 while the program runs, so this polls every 10 ms, for about 5
  // s at most, and collects the status once it ends.
  for (int i = 0; i < 500 && waitpid(r.pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (r.out) std::fclose(r.out);
  // A program killed by the signal, as by SIGTERM without a handler, did not exit by itself and
  // gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ApiPeerCommand : public Testing::ToolTest {
 protected:
  ApiPeerCommand() : ToolTest(LUMEVA_API_PEER_EXE, "lumeva-api-peer") {}
};

TEST_F(ApiPeerCommand, ServesTheClientsKeysAndStopsOnEitherSignal) {
  // The test's own peer object only lends its helpers: the same keys as the program's.
  Testing::ApiPeer keys({std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                         std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                         MirqGameLib::SigningSettings::Key()});
  for (const int signal : {SIGINT, SIGTERM}) {
    Running peer = Start("--content " + std::string(LUMEVA_CONTENT_DIR) + " --port 0");
    ASSERT_GT(peer.port, 0);
    httplib::Client client("127.0.0.1", peer.port);
    const std::string stamp = "1767225600";
    const std::string body = R"({"uuid":"device-1"})";
    // The signature is made over the plain JSON, while the body sent is its encrypted form.
    const httplib::Headers headers = {{"LUMEVA-USER-ID", "0"}, {"a6573cbe", keys.Sign(true, "0", "", stamp, body)}};
    const auto result = client.Post("/api/dummy/login", headers, keys.Encrypt(body), "application/json");
    ASSERT_TRUE(result);
    const auto envelope = nlohmann::json::parse(keys.Decrypt(result->body));
    EXPECT_EQ(envelope["code"], 0);
    // Both rounds can expect the same id because each starts a new process, and users are kept in
    // memory only.
    EXPECT_EQ(envelope["data"]["user_id"], 100001);
    EXPECT_EQ(Stop(peer, signal), 0) << signal;
  }
}

// A new player's first live finds guests: the program's game has the sample players.
TEST_F(ApiPeerCommand, ANewPlayerFindsGuestsForItsFirstLive) {
  Testing::ApiPeer keys({std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                         std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                         MirqGameLib::SigningSettings::Key()});
  Running peer = Start("--content " + std::string(LUMEVA_CONTENT_DIR));
  ASSERT_GT(peer.port, 0);
  httplib::Client client("127.0.0.1", peer.port);
  const std::string stamp = "1767225600";
  const auto post = [&](const std::string& path, const std::string& user, const std::string& body) {
    // The session id is the user id followed by the stamp: user 0 sends 01767225600.
    const httplib::Headers headers = {{"LUMEVA-USER-ID", user}, {"LUMEVA-SID", user + stamp}, {"LUMEVA-TIMESTAMP", stamp},
                                      {"a6573cbe", keys.Sign(true, user, "", stamp, body)}};
    const auto result = client.Post(path, headers, keys.Encrypt(body), "application/json");
    return result ? nlohmann::json::parse(keys.Decrypt(result->body)) : nlohmann::json();
  };
  const auto login = post("/api/dummy/login", "0", R"({"uuid":"device-1"})");
  ASSERT_EQ(login.value("code", -1), 0) << login.dump();
  // The login goes out as user 0; the id it answers is the user of the next call.
  const std::string me = std::to_string(login["data"]["user_id"].get<std::uint64_t>());
  const auto guests = post("/api/live/guest", me, R"({"master_live_id":11,"level":1})");
  ASSERT_EQ(guests.value("code", -1), 0) << guests.dump();
  const auto& list = guests["data"]["guest_list"];
  // An empty list would skip the loop below and pass without checking a guest.
  ASSERT_FALSE(list.empty());
  for (const auto& guest : list) {
    EXPECT_NE(std::to_string(guest["user"]["id"].get<std::uint64_t>()), me);
    EXPECT_NE(guest["user"]["name"], "");
  }
  EXPECT_EQ(Stop(peer, SIGTERM), 0);
}

// The content version the program is given is what the asset-hash probe answers.
TEST_F(ApiPeerCommand, TheAssetHashItIsGivenIsWhatTheProbeAnswers) {
  Testing::ApiPeer keys({std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                         std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                         MirqGameLib::SigningSettings::Key()});
  const std::string hash = "0123456789abcdef0123456789abcdef";
  Running peer = Start("--content " + std::string(LUMEVA_CONTENT_DIR) + " --asset-hash " + hash);
  ASSERT_GT(peer.port, 0);
  httplib::Client client("127.0.0.1", peer.port);
  const std::string stamp = "1767225600";
  // The request does not carry the hash, so the answer can only have it from the command line.
  const std::string body = R"({"asset_version":"1","environment":"prod"})";
  const httplib::Headers headers = {{"LUMEVA-USER-ID", "0"}, {"a6573cbe", keys.Sign(true, "0", "", stamp, body)}};
  const auto result = client.Post("/api/start/assetHash", headers, keys.Encrypt(body), "application/json");
  ASSERT_TRUE(result);
  const auto envelope = nlohmann::json::parse(keys.Decrypt(result->body));
  EXPECT_EQ(envelope["code"], 0) << envelope.dump();
  EXPECT_EQ(envelope["data"]["asset_hash"], hash);
  EXPECT_EQ(Stop(peer, SIGTERM), 0);
}

TEST_F(ApiPeerCommand, BadArgumentsExitTwoWithOneLine) {
  const std::string content = " --content " + std::string(LUMEVA_CONTENT_DIR);
  // The bad port values come with a valid content folder, so the port alone is wrong: 80x is not a
  // whole number and 70000 is above 65535.
  for (const std::string& args : {std::string(""), std::string("--port 80x") + content, std::string("--port 70000") + content,
                                 std::string("--port"), std::string("--verbose") + content, std::string("--content /no/such/dir"),
                                 content + " --asset-hash"}) {
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    // Must come before the newline check: for an empty text, size() - 1 wraps round to npos, which
    // is also what find answers, and the check would pass.
    ASSERT_FALSE(r.err.empty()) << args;
    // The first newline must be the last character, which proves exactly one finished line: in a
    // text of 40 characters it stands at index 39.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": " << r.err;
    EXPECT_TRUE(r.err.starts_with("lumeva-api-peer: ")) << r.err;
  }
}

}  // namespace
