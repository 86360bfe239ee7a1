#pragma once

// The conformance test runs in shards that CTest starts side by side. Topics
// differ a hundredfold in cost (a topic that draws and measures figures at
// every seed against one that writes a number), so shards dealt round-robin
// ended minutes apart and the slowest decided the whole run. Each topic's
// measured cost is kept in topic_costs.txt; the topics are dealt heaviest
// first, each to the shard with the least work so far, so every shard gets
// about the same. A topic without a measured cost counts as a middling one.

#include <map>
#include <string>
#include <vector>

// Class name to cost (seconds of one run under the sanitizers); lines are
// "<class> <seconds>", "#" starts a comment. A missing or unreadable file
// gives an empty table.
std::map<std::string, double> readTopicCosts(const std::string& path);

// The topics of shard `index` of `count`: every topic is in exactly one
// shard, whatever the costs; the same arguments give the same split.
std::vector<std::string> topicsOfShard(const std::vector<std::string>& topics,
                                       const std::map<std::string, double>& costs, int count,
                                       int index);

// The shard count and this process's index from MT_CONFORMANCE_SHARDS and
// MT_CONFORMANCE_SHARD; one shard holding everything when unset or invalid.
struct ShardChoice
{
    int count = 1;
    int index = 0;
};
ShardChoice shardChoiceFromEnvironment();

// The checks that are not one topic's run once, in the first shard.
#define SKIP_UNLESS_FIRST_SHARD()                                                                  \
    if (shardChoiceFromEnvironment().index != 0)                                                   \
    GTEST_SKIP() << "checked in the first shard"
