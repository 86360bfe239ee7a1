/*
 * Splits the conformance topics among parallel shards by measured cost. readTopicCosts loads the
 * cost table, and shardChoiceFromEnvironment gives this process's count and index. topicsOfShard
 * then deals every topic and keeps only those that land on the given index. Each shard repeats the
 * whole deal, so shards agree without talking to each other.
 */
#include "topic_shards.h"

#include <QtGlobal>

#include <algorithm>
#include <fstream>
#include <sstream>

// Text after '#' is dropped. A line without a name, without a readable number, or with a negative
// number is skipped, and a repeated name keeps its last value. For example, "MFoo 2.5 # slow"
// stores 2.5.
std::map<std::string, double> readTopicCosts(const std::string& path)
{
    std::map<std::string, double> costs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream fields(line);
        std::string name;
        double seconds = 0;
        if (fields >> name >> seconds && seconds >= 0)
            costs[name] = seconds;
    }
    return costs;
}

std::vector<std::string> topicsOfShard(const std::vector<std::string>& topics,
                                       const std::map<std::string, double>& costs, int count,
                                       int index)
{
    // With one shard, index 0 gets every topic and any other index gets none.
    if (count <= 1)
        return index == 0 ? topics : std::vector<std::string>{};
    std::vector<double> known;
    for (const auto& entry : costs)
        known.push_back(entry.second);
    // The fallback cost is the upper median of the known costs, so {1, 2, 3, 4} gives 3, and it is
    // 1.0 when the table is empty.
    double middling = 1.0;
    if (!known.empty()) {
        std::nth_element(known.begin(), known.begin() + known.size() / 2, known.end());
        middling = known[known.size() / 2];
    }
    struct Item
    {
        double cost;
        std::size_t order;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const auto found = costs.find(topics[i]);
        items.push_back({found != costs.end() ? found->second : middling, i});
    }
    // Heaviest first; equal costs in list order, so the split never depends
    // on the sort's whims.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.cost != b.cost ? a.cost > b.cost : a.order < b.order;
    });
    std::vector<double> load(std::size_t(count), 0.0);
    std::vector<std::size_t> mine;
    for (const Item& item : items) {
        // min_element picks the first of equal loads, so ties go to the lower shard. For costs 5,
        // 3, 2, 2 over two shards, shard 0 gets 5 and 2, and shard 1 gets 3 and 2.
        const auto lightest = std::min_element(load.begin(), load.end()) - load.begin();
        load[std::size_t(lightest)] += item.cost;
        if (lightest == index)
            mine.push_back(item.order);
    }
    // Restores list order for this shard's topics.
    std::sort(mine.begin(), mine.end());
    std::vector<std::string> result;
    for (std::size_t i : mine)
        result.push_back(topics[i]);
    return result;
}

ShardChoice shardChoiceFromEnvironment()
{
    bool countOk = false;
    bool indexOk = false;
    const int count = qEnvironmentVariableIntValue("MT_CONFORMANCE_SHARDS", &countOk);
    const int index = qEnvironmentVariableIntValue("MT_CONFORMANCE_SHARD", &indexOk);
    // An unset or non-numeric variable, or an out-of-range pair, falls back to the default of one
    // shard.
    if (!countOk || !indexOk || count < 1 || index < 0 || index >= count)
        return {};
    return {count, index};
}
